// The build-date version, the window title and the update check.
#include "app/CorevantisFrame.h"

#include "model/core/SettingsSingleton.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {

const QString kMakerWebAddress = QStringLiteral("https://dovozu.example/");

}  // namespace

// Turns the compiler's date into "dd-Mmm-yyyy" with a two-digit day. mid(4, 2) takes the day field
// together with its padding; for a padded single digit, trimming gives one character and a '0' is
// prefixed. The month comes from the first three characters and the year from the last four.
QString CorevantisFrame::DateStringFromBuildDate(QString const& buildDate)
{
  // The compiler writes "Mmm dd yyyy" with the day padded by a blank.
  QString day = buildDate.mid(4, 2).trimmed();
  if (day.size() == 1)
    day.prepend(QLatin1Char('0'));
  return day + QLatin1Char('-') + buildDate.left(3) + QLatin1Char('-') + buildDate.right(4);
}

QString CorevantisFrame::GenerateDateString() const
{
  return DateStringFromBuildDate(QStringLiteral(__DATE__));
}

// The build date is followed by eight blanks and then the address where the latest version can be
// found.
QString CorevantisFrame::GenerateVersionString() const
{
  return QStringLiteral("Corevantis - Build date: ") + GenerateDateString() + QString(8, QLatin1Char(' ')) +
         QStringLiteral("Latest version can be found at ") + kMakerWebAddress;
}

// The archive name for this build; CheckForNewVersion appends it to the update-check URL.
QString CorevantisFrame::GenerateVersionFilename() const
{
  return QStringLiteral("Corevantis_") + GenerateDateString() + QStringLiteral(".zip");
}

void CorevantisFrame::SetCorevantisTitle(bool modified)
{
  projectModified = modified;
  if (projectFilePath.isEmpty())
  {
    setWindowTitle(GenerateVersionString());
    return;
  }
  QString title = QLatin1Char('[') + QFileInfo(projectFilePath).fileName() + QLatin1Char(']');
  if (modified)
    title += QLatin1Char('*');
  title += QString(6, QLatin1Char(' ')) + GenerateVersionString();
  setWindowTitle(title);
}

// Any container write marks the project as modified in the title.
void CorevantisFrame::OnDataContainerWrite()
{
  SetCorevantisTitle(true);
}

// Sends a HEAD request for this build's archive name. The manager is parented to the frame, and
// OnVersionCheckFinished deletes it once the reply arrives.
void CorevantisFrame::CheckForNewVersion()
{
  auto* manager = new QNetworkAccessManager(this);
  connect(manager, &QNetworkAccessManager::finished, this, &CorevantisFrame::OnVersionCheckFinished);
  const QUrl url(SettingsSingleton::Instance()->GetUpdateCheckUrl() + GenerateVersionFilename());
  manager->head(QNetworkRequest(url));
}

void CorevantisFrame::OnCheckForNewVersion_MenuAction()
{
  // The flag makes the result messages appear; OnVersionCheckFinished clears it again.
  updateCheckRequestedByUser = true;
  CheckForNewVersion();
}

// A not-found reply for this build's own archive is treated as "new version available", and the
// note about automatic checks is added only when the user did not ask. Other errors and a
// successful reply produce a message only for a check the user asked for. The flag is reset in
// every case, so the next automatic check is quiet.
void CorevantisFrame::OnVersionCheckFinished(QNetworkReply* reply)
{
  const QNetworkReply::NetworkError error = reply->error();
  if (error == QNetworkReply::ContentNotFoundError)
  {
    QString text = tr("Go to download page?");
    if (!updateCheckRequestedByUser)
      text += QLatin1Char('\n') + tr("(You can disable automatic update checks in Settings)");
    const QMessageBox::StandardButton answer = QMessageBox::information(
        this, tr("New version available"), text, QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes)
      OnWebpage();
  }
  else if (error != QNetworkReply::NoError)
  {
    if (updateCheckRequestedByUser)
      QMessageBox::information(
          this, tr("Check for updates"),
          tr("Something went wrong. Verify that you have internet connection. Error code: ") +
              QString::number(static_cast<int>(error)),
          QMessageBox::Ok);
  }
  else if (updateCheckRequestedByUser)
  {
    QMessageBox::information(this, tr("Check for updates"), tr("No update available"), QMessageBox::Ok);
  }
  updateCheckRequestedByUser = false;
  // deleteLater is used because the reply is still inside its own finished signal; its manager is
  // released the same way.
  reply->deleteLater();
  if (QNetworkAccessManager* manager = reply->manager())
    manager->deleteLater();
}

void CorevantisFrame::OnAbout()
{
  QMessageBox::aboutQt(this, QString());
}

void CorevantisFrame::OnWebpage()
{
  QDesktopServices::openUrl(QUrl(kMakerWebAddress));
}
