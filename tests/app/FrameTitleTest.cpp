/*
 * Tests the main window's title and its update check. A local HTTP responder, or a port nobody
 * listens on, serves as the release server through the update check address in the settings. A URL
 * catcher collects the addresses the program would open, and a modal script answers the message
 * box. Each case waits until the box was answered and the frame owns no network access manager,
 * which these tests take as the end of a check.
 */
#include "FrameTestSupport.h"

#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using cxtest::CloseBox;
using cxtest::FrameTest;
using cxtest::ModalScript;
using cxtest::ShownBox;

// A minimal HTTP responder on 127.0.0.1 that answers every request with one
// status line and no body, and counts the HEAD requests.
class HttpResponder : public QObject
{
public:
  explicit HttpResponder(QByteArray statusLine) : statusLine_(std::move(statusLine))
  {
    connect(&server_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection())
      {
        // Bytes may arrive in pieces, so they are collected in request_ until the blank line that
        // ends the headers; only then is the request counted and answered.
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
          request_ += socket->readAll();
          if (!request_.contains("\r\n\r\n"))
            return;
          if (request_.startsWith("HEAD "))
            ++headRequests;
          // The path is the second space-separated word of the request line, so "HEAD
          // /releases/x.zip HTTP/1.1" gives "/releases/x.zip"; a missing word gives an empty
          // string through value().
          path = QString::fromLatin1(request_.split(' ').value(1));
          request_.clear();
          // With Content-Length 0 and Connection: close, the client can finish the reply without a
          // body, and the socket is closed right after writing.
          socket->write("HTTP/1.1 " + statusLine_ + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
          socket->disconnectFromHost();
        });
        // Each socket deletes itself once the client has gone, so the responder keeps no list of
        // its connections.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
    // Listening with no port given lets the system pick a free one, which Url() reads back through
    // serverPort().
    server_.listen(QHostAddress::LocalHost);
  }

  QString Url() const { return QString("http://127.0.0.1:%1/releases/").arg(server_.serverPort()); }

  int headRequests = 0;
  QString path;

private:
  QTcpServer server_;
  QByteArray statusLine_;
  QByteArray request_;
};

// Catches the web addresses the program opens.
class UrlCatcher : public QObject
{
  Q_OBJECT

public:
  UrlCatcher()
  {
    // Routing both schemes to Open keeps QDesktopServices::openUrl from starting a browser; the
    // slot is looked up by name, which needs Q_OBJECT and the moc include at the end of the file.
    QDesktopServices::setUrlHandler("https", this, "Open");
    QDesktopServices::setUrlHandler("http", this, "Open");
  }
  ~UrlCatcher() override
  {
    // The handlers are removed so that a later test does not send its addresses to a deleted
    // catcher.
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("http");
  }

  QList<QUrl> opened;

public slots:
  void Open(QUrl const& url) { opened.append(url); }
};

// An address on which nobody listens.
QString RefusingUrl()
{
  QTcpServer server;
  // A port the system handed out and that is then released has no listener, so a connection to it
  // is refused.
  server.listen(QHostAddress::LocalHost);
  const quint16 port = server.serverPort();
  server.close();
  return QString("http://127.0.0.1:%1/releases/").arg(port);
}

// Points the update check at a local server answering with the status, or, for
// an empty status, at a port that refuses the connection (then null).
std::unique_ptr<HttpResponder> ServeUpdateCheck(QByteArray const& status)
{
  if (status.isEmpty())
  {
    SettingsSingleton::Instance()->SetUpdateCheckUrl(RefusingUrl());
    return nullptr;
  }
  auto server = std::make_unique<HttpResponder>(status);
  SettingsSingleton::Instance()->SetUpdateCheckUrl(server->Url());
  return server;
}

bool CheckDone(CorevantisFrame& frame)
{
  return frame.findChildren<QNetworkAccessManager*>().isEmpty();
}

TEST(Version, DateTextAndFileName)
{
  // Each pair maps the compiler's month, space-padded day and year to a two-digit day, month and
  // year joined by dashes.
  const std::pair<const char*, const char*> dates[] = {
      {"Aug  7 2026", "07-Aug-2026"},
      {"Dec 25 2025", "25-Dec-2025"},
      {"Jan 10 2030", "10-Jan-2030"},
  };
  for (auto const& [compiler, text] : dates)
    EXPECT_EQ(CorevantisFrame::DateStringFromBuildDate(compiler), text) << compiler;
}

class FrameTitle : public FrameTest
{
};

TEST_F(FrameTitle, TitleShowsTheProjectFileAndTheModifiedMark)
{
  const QString version = frame_->GenerateVersionString();
  EXPECT_TRUE(version.startsWith("Corevantis - Build date: " + frame_->GenerateDateString() + "        " +
                                 "Latest version can be found at https://"));
  EXPECT_EQ(frame_->GenerateVersionFilename(), "Corevantis_" + frame_->GenerateDateString() + ".zip");

  // Without a project file a write adds no mark.
  frame_->SetWellName("W");
  EXPECT_EQ(frame_->windowTitle(), version);

  frame_->SetProjectFilePath("/data/wells/Well A.cx1");
  frame_->SetCorevantisTitle(false);
  // Only the file name, not its folder, goes in the brackets ahead of the version; the modified
  // mark follows the closing bracket.
  EXPECT_EQ(frame_->windowTitle(), "[Well A.cx1]      " + version);
  // Reading does not mark the project, every write does.
  (void)frame_->GetWellName();
  EXPECT_EQ(frame_->windowTitle(), "[Well A.cx1]      " + version);
  frame_->SetWellName("W");
  EXPECT_EQ(frame_->windowTitle(), "[Well A.cx1]*      " + version);
}

TEST_F(FrameTitle, UpdateCheckFromTheMenu)
{
  struct Case
  {
    QByteArray status;  // empty: connection refused
    QString title;
    QString text;
    QMessageBox::StandardButton answer;
    bool opensHomePage;
  };
  // With this responder, a 404 for the current build's file leads to the new-version box and a 200
  // to the no-update box; Yes on the first box opens the home page, and No does not.
  const Case cases[] = {
      {"404 Not Found", "New version available", "Go to download page?", QMessageBox::Yes, true},
      {"404 Not Found", "New version available", "Go to download page?", QMessageBox::No, false},
      {"200 OK", "Check for updates", "No update available", QMessageBox::Ok, false},
      {"", "Check for updates", "Something went wrong. Verify that you have internet connection. Error code: 1",
       QMessageBox::Ok, false},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.status.toStdString() + " " + std::to_string(c.answer));
    UrlCatcher catcher;
    // The server lives until the end of the iteration, so the address written to the settings
    // stays served for the whole check.
    std::unique_ptr<HttpResponder> const server = ServeUpdateCheck(c.status);
    ShownBox shown;
    ModalScript script;
    script.Then(CloseBox(&shown, c.answer));
    Action("Check for &updates")->trigger();
    // This waits up to 20 seconds for both conditions, so the next case never starts while a check
    // is still running.
    ASSERT_TRUE(QTest::qWaitFor([&] { return script.Remaining() == 0 && CheckDone(*frame_); }, 20000));
    EXPECT_EQ(shown.title, c.title);
    EXPECT_EQ(shown.text, c.text);
    EXPECT_TRUE(shown.hasParent);
    if (server)
    {
      EXPECT_EQ(server->headRequests, 1);
      EXPECT_EQ(server->path, "/releases/" + frame_->GenerateVersionFilename());
    }
    ASSERT_EQ(catcher.opened.size(), c.opensHomePage ? 1 : 0);
    if (c.opensHomePage)
    {
      EXPECT_EQ(catcher.opened.first(), QUrl("https://dovozu.example/"));
    }
  }
}

TEST(FrameUpdateCheck, AutomaticCheckSpeaksOnlyOfANewVersion)
{
  struct Case
  {
    QByteArray status;  // empty: connection refused
    bool showsBox;
  };
  const Case cases[] = {{"404 Not Found", true}, {"200 OK", false}, {"", false}};
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.status.toStdString());
    // Cleared settings have the automatic check on, as asserted below, so constructing the frame
    // alone starts a check.
    SettingsSingleton::Instance()->ClearAllSettings();
    SettingsSingleton::Instance()->SetIsMaximized(false);
    std::unique_ptr<HttpResponder> const server = ServeUpdateCheck(c.status);
    ASSERT_TRUE(SettingsSingleton::Instance()->GetAutomaticCheckForUpdates());

    ShownBox shown;
    ModalScript script;
    script.Then(CloseBox(&shown, QMessageBox::No));
    CorevantisFrame frame;
    ASSERT_TRUE(QTest::qWaitFor([&] { return CheckDone(frame); }, 20000));
    if (server)
    {
      EXPECT_EQ(server->headRequests, 1);
    }
    // When no box was shown, the single step stays unused and 1 remains; the 200 and refused cases
    // must stay silent.
    EXPECT_EQ(script.Remaining(), c.showsBox ? 0u : 1u);
    if (c.showsBox)
    {
      EXPECT_EQ(shown.title, "New version available");
      EXPECT_EQ(shown.text, "Go to download page?\n(You can disable automatic update checks in Settings)");
    }
  }
  // Defaults are restored so that later tests do not inherit this test's update check address.
  SettingsSingleton::Instance()->ClearAllSettings();
}

}  // namespace

#include "FrameTitleTest.moc"
