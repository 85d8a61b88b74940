#include "model/TemporaryFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// The folder's own cause for a failed create, in plain words where the
// system's text would mislead.
QString CreateErrorText(int error_number, QString const& folder)
{
  QFileInfo const info(folder);
  if (error_number == ENOENT && !info.exists())
    return QStringLiteral("the folder %1 does not exist").arg(QDir::toNativeSeparators(folder));
  if ((error_number == EACCES || error_number == EPERM || error_number == EROFS) && info.isDir() && !info.isWritable())
    return QStringLiteral("the folder %1 is read-only").arg(QDir::toNativeSeparators(folder));
  return TemporaryFile::SystemErrorText(error_number);
}

}  // namespace

TemporaryFile::TemporaryFile(QString const& destination_path) : destinationPath(destination_path)
{
  // Links are followed to the end of their chain: the file the last one names
  // is the one replaced, and every link stays in place.
  QFileInfo destination(destinationPath);
  if (!destination.isSymLink())
    return;
  QString const canonical = destination.canonicalFilePath();
  if (!canonical.isEmpty())
  {
    destinationPath = canonical;
    return;
  }
  // A chain that ends in no file yet: the file is made where the last link
  // points. A loop of links keeps the name given, and the write fails there.
  for (int hop = 0; hop < 40 && destination.isSymLink(); ++hop)
  {
    QString const target = destination.symLinkTarget();
    if (target.isEmpty())
      return;
    destination = QFileInfo(target);
  }
  if (!destination.isSymLink())
    destinationPath = destination.absoluteFilePath();
}

TemporaryFile::~TemporaryFile()
{
  if (!direct && !temporaryFilePath.isEmpty())
    QFile::remove(temporaryFilePath);
}

std::function<void(QString const&)>& TemporaryFile::BeforeMoveHook()
{
  static std::function<void(QString const&)> hook;
  return hook;
}

QString TemporaryFile::SystemErrorText(int error_number)
{
  if (error_number == 0)
    return QStringLiteral("the file could not be written");
  return QString::fromStdString(std::generic_category().message(error_number));
}

void TemporaryFile::Fail(QString const& cause)
{
  errorString = cause;
  if (!direct && !temporaryFilePath.isEmpty())
    QFile::remove(temporaryFilePath);
  temporaryFilePath.clear();
}

QString TemporaryFile::GetFullTemporaryFileName()
{
  if (direct)
    return destinationPath;
  if (!temporaryFilePath.isEmpty())
    return temporaryFilePath;
  QFileInfo const destination(destinationPath);
  if (destinationPath.isEmpty() || destinationPath.endsWith(QLatin1Char('/')) || destination.fileName().isEmpty())
  {
    Fail(QStringLiteral("no file name given"));
    return QString();
  }
  if (destination.isDir())
  {
    Fail(QStringLiteral("%1 is a folder").arg(QDir::toNativeSeparators(destinationPath)));
    return QString();
  }
  // A device or a pipe is written to as it is: there is no stored file to
  // replace, and its folder is no place for files.
  if (destination.exists() && !destination.isFile())
  {
    direct = true;
    errorString.clear();
    return destinationPath;
  }
  QString const folder = destination.absolutePath();
  QByteArray const stem = QFile::encodeName(destination.absoluteFilePath());
  // The new file is never more open than the one it replaces, not even while
  // it is written: it starts with the old file's permissions (and the owner's
  // reading and writing, which the writer needs). A new name gets 0666; the
  // system's file-creation mask applies to both.
  mode_t permissions = 0666;
  struct stat previous{};
  if (::stat(QFile::encodeName(destinationPath).constData(), &previous) == 0)
    permissions = (previous.st_mode & 0777) | S_IRUSR | S_IWUSR;
  for (int attempt = 0; attempt < 100; ++attempt)
  {
    QByteArray const candidate = stem + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".part";
    int const descriptor = ::open(candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions);
    if (descriptor >= 0)
    {
      ::close(descriptor);
      temporaryFilePath = QFile::decodeName(candidate);
      errorString.clear();
      return temporaryFilePath;
    }
    if (errno != EEXIST)
    {
      Fail(CreateErrorText(errno, folder));
      return QString();
    }
  }
  Fail(SystemErrorText(EEXIST));
  return QString();
}

bool TemporaryFile::MoveTemporaryFileToDestination()
{
  if (direct)
    return true;
  if (temporaryFilePath.isEmpty())
  {
    if (errorString.isEmpty())
      errorString = QStringLiteral("no file was written");
    return false;
  }
  if (BeforeMoveHook())
    BeforeMoveHook()(temporaryFilePath);
  QByteArray const temporary = QFile::encodeName(temporaryFilePath);
  QByteArray const destination = QFile::encodeName(destinationPath);

  // The new content is on disk before any name changes.
  int const descriptor = ::open(temporary.constData(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0)
  {
    Fail(SystemErrorText(errno));
    return false;
  }
  struct stat previous{};
  bool const existed = ::stat(destination.constData(), &previous) == 0;
  if (existed && S_ISDIR(previous.st_mode))
  {
    ::close(descriptor);
    Fail(QStringLiteral("%1 is a folder").arg(QDir::toNativeSeparators(destinationPath)));
    return false;
  }
  // An existing file keeps its permissions where the system lets it.
  if (existed)
    (void)::fchmod(descriptor, previous.st_mode & 07777);
  if (::fsync(descriptor) != 0)
  {
    int const error = errno;
    ::close(descriptor);
    Fail(SystemErrorText(error));
    return false;
  }
  ::close(descriptor);

  if (::rename(temporary.constData(), destination.constData()) != 0)
  {
    Fail(CreateErrorText(errno, QFileInfo(destinationPath).absolutePath()));
    return false;
  }
  temporaryFilePath.clear();
  errorString.clear();
  // The rename itself reaches the disk with the folder.
  int const folder = ::open(QFile::encodeName(QFileInfo(destinationPath).absolutePath()).constData(),
                            O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0)
  {
    ::fsync(folder);
    ::close(folder);
  }
  return true;
}

QString TemporaryFile::FailureMessage(QString const& lead, QString const& cause) const
{
  QString message = lead + QStringLiteral(": ") + cause;
  if (!direct && QFileInfo(destinationPath).isFile())
    message += QStringLiteral(". The previous file is unchanged.");
  return message;
}
