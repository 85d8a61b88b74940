// Changes of what the project file keeps of the column windows mark the
// project modified, as a data write does, so that closing asks first, and
// come back when the saved project is opened again; navigation does not mark.
// A project just opened is unmodified, though its windows were rebuilt from
// the file.
#include "browser/BrowserTestSupport.h"

#include "../caliper/CaliperTestSupport.h"
#include "caliper/MFC_3D_Scale.h"
#include "caliper/MFC_3D_Window.h"
#include "caliper/MFC_CrossSectionWindow.h"
#include "caliper/MFCaliperDataView.h"
#include "display/column/ScaleLabel.h"
#include "display/views/AutomaticDataView.h"
#include "display/views/ImageDataView.h"
#include "display/views/UserDataView.h"
#include "model/core/SettingsSingleton.h"
#include "viewconfig/ColorScaleSelectorWidget.h"
#include "viewconfig/ImageScaleWidget.h"
#include "viewconfig/LineProperties.h"
#include "viewconfig/UserDataViewProperties.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace cxtest;

// Presses the dialog box's OK button.
void PressViewDialogOk(QWidget* dialog)
{
  // The first button box found in the dialog is used; if there is none, the failure names the
  // dialog's class.
  auto* buttons = dialog->findChild<QDialogButtonBox*>();
  ASSERT_NE(buttons, nullptr) << dialog->metaObject()->className();
  buttons->button(QDialogButtonBox::Ok)->click();
}

// Triggers the entry of that text in the popup menu that `open` shows; an
// entry of a submenu is named by its path, "Markers/A".
void ChooseInPopup(QString const& entry, std::function<void()> const& open)
{
  // open() shows the popup, and the popup runs its own event loop; the zero timer fires inside
  // that loop and picks the entry there. If no loop runs, the timer never fires before the check
  // at the end, and `chosen` stays false.
  bool chosen = false;
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr)
      return;
    QAction* found = nullptr;
    // Each path segment is looked up in the current menu level; a missing segment makes the level
    // null, so every later segment finds nothing and `found` ends null.
    QMenu const* level = menu;
    for (QString const& text : entry.split(QLatin1Char('/')))
    {
      found = nullptr;
      // If several actions share a text, the last one matches.
      for (QAction* action : level != nullptr ? level->actions() : QList<QAction*>())
        if (action->text() == text)
          found = action;
      level = found != nullptr ? found->menu() : nullptr;
    }
    // The menu is closed even when no entry matched, so open() returns either way.
    menu->close();
    if (found != nullptr)
    {
      chosen = true;
      found->trigger();
    }
  });
  timer.start(0);
  open();
  EXPECT_TRUE(chosen) << "no menu entry " << entry.toStdString();
}

// Sends a mouse event to the widget at a global position.
void SendViewMouse(QWidget* widget, QEvent::Type type, QPoint const& global, Qt::MouseButtons buttons)
{
  // The local position is derived from the global one; the changed button is always the left one,
  // and `buttons` gives the state after the event.
  QMouseEvent event(type, QPointF(widget->mapFromGlobal(global)), QPointF(global), Qt::LeftButton, buttons,
                    Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

// A saved project with two surveys, three passes in the first, a user track U
// holding GR of a.las, an image track I and two screens (U hidden in the
// current one, "Second", though shown now), and in the second a caliper pass
// of 40 fingers with its track, opened in a fresh main window.
class FrameViewChanges : public BrowserTest
{
public:
  // For the table of changes.
  using BrowserTest::DropNode;
  using BrowserTest::Menu;
  using BrowserTest::Node;
  using FrameDataTest::Selector;
  using FrameTest::Action;

  // Order matters: three imports into S0 make its three passes, and the image track takes ACCL
  // from the first pass. S1 gets the caliper pass, then S0 is made current again so that the
  // browser nodes and Window(s0) act on it.
  void BuildAndOpenProject()
  {
    int const s0 = NewSurvey("S0");
    Import({Stage("las/1001178549.las")});
    ASSERT_EQ(frame_->CreateImageDataView(*frame_->GetCurrentLogPassIdentifier(), "ACCL", "Blue-Green-Red", "I"), "I");
    Import({Write("a.las", LasFile(1000, 1100, 10, {"GR", "CALI", "SP"}))});
    Import({Write("b.las", LasFile(1050, 1150, 5, {"GR", "NPHI"}))});
    NewSurvey("S1");
    ImportCaliper();
    Selector("Survey")->setCurrentIndex(Selector("Survey")->findText("S0"));
    ASSERT_EQ(frame_->GetCurrentSurveyKey(), s0);
    Menu(Node({"S0", "Views", "User Views"}), "New UserView");
    // The new user view appears as "New UserView" and is renamed to U through the edit role.
    Node({"S0", "Views", "User Views", "New UserView"})->setData(0, Qt::EditRole, QStringLiteral("U"));
    Menu(Node({"S0", "Log Data", "a.las", "GR"}), "Add To.../U");
    ColumnWindow* window = Window(s0);
    ASSERT_NE(window->FindUserDataView("U"), nullptr);
    ASSERT_EQ(window->FindUserDataView("U")->GetDataChannelIDs().size(), 1u);
    // "First" keeps U shown and "Second" keeps it hidden; U is shown again afterwards, so the live
    // layout differs from the current screen "Second".
    window->SaveScreen("First");
    BaseCombinedViewWidget* user = window->FindCombinedViewWidget(UserDataView::OBJECT_NAME_, "U");
    user->hide();
    window->SaveScreen("Second");
    user->show();
    ASSERT_TRUE(frame_->SaveProjectAs(Path("p.cx1")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Idle(); }, 60000));
    // The bytes of the first save are kept so that a marking row can prove that its change reached
    // the file.
    original_ = ReadFileBytes(Path("p.cx1"));
    ASSERT_FALSE(original_.isEmpty());

    // The project is opened in a fresh main window, and the data browser is shown because many
    // rows act through its nodes and menus.
    LoadFresh(Path("p.cx1"));
    Action("&DataBrowser")->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame_->GetDataBrowser()));
    QTest::qWait(20);
    ASSERT_EQ(Items("Survey"), (QStringList{"S0", "S1"}));
    ASSERT_EQ(Selector("Survey")->currentText(), "S0");
  }

  // Radii of 40 fingers around 2 in, each finger and depth a little apart.
  void ImportCaliper()
  {
    // Fingers are named FING01 to FING40, and each radius stays within 1.85 to 2.05 in; finger 1
    // at row 0 gives 1.95 + 0.1·sin(0.15), about 1.965.
    std::vector<calitest::FixtureCurve> fingers;
    for (int finger = 1; finger <= 40; ++finger)
      fingers.push_back({QStringLiteral("FING%1").arg(finger, 2, 10, QLatin1Char('0')), QStringLiteral("in"),
                         [finger](int row) { return 1.95 + 0.1 * std::sin(0.05 * row + 0.15 * finger); }});
    calitest::WriteCaliperLas(folder_, QStringLiteral("fing40.las"), fingers, 200);
    Import({QStringLiteral("fing40.las")});
  }

  // The caliper track of the second survey, which becomes the current one.
  MFCaliperDataView* Caliper()
  {
    // As a side effect S1 becomes the current survey, so Current() and Track() refer to S1
    // afterwards.
    Selector("Survey")->setCurrentIndex(Selector("Survey")->findText("S1"));
    BaseCombinedViewWidget* frame = Track(MFCaliperDataView::OBJECT_NAME_, kCaliperTrack);
    EXPECT_NE(frame, nullptr);
    return frame != nullptr ? qobject_cast<MFCaliperDataView*>(frame->GetBaseViewWidget()) : nullptr;
  }

  // A spin box of the caliper track's 3D window, moved by `steps` arrow keys.
  void Step3DScale(char const* box, int steps)
  {
    MFCaliperDataView* view = Caliper();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->Get3DWindow(), nullptr);
    auto* spin = view->Get3DWindow()->GetScalePanel()->findChild<QDoubleSpinBox*>(box);
    ASSERT_NE(spin, nullptr);
    double const before = spin->value();
    for (int i = 0; i < steps; ++i)
      QTest::keyClick(spin, Qt::Key_Up);
    // Each Up key adds one single step; for 2 steps the value must be before + 2·singleStep.
    EXPECT_NEAR(spin->value(), before + steps * spin->singleStep(), 1e-9);
  }

  static inline QString const kCaliperTrack = QStringLiteral("FING[MFC]");

  // The current survey key is dereferenced without a check, so a current survey must exist.
  int Survey() const { return *frame_->GetCurrentSurveyKey(); }
  ColumnWindow* Current() const { return Window(Survey()); }
  BaseCombinedViewWidget* Track(QString const& kind, QString const& name) const
  {
    return Current()->FindCombinedViewWidget(kind, name);
  }
  BaseCombinedViewWidget* UserTrack() const { return Track(UserDataView::OBJECT_NAME_, "U"); }

  // The first two neighbouring shown tracks.
  std::pair<BaseCombinedViewWidget*, BaseCombinedViewWidget*> ShownNeighbours() const
  {
    // At least three shown tracks are expected; the first is skipped, and value() gives null for
    // an index out of range.
    QList<BaseCombinedViewWidget*> const shown = Current()->FindAllVisibleCombinedViewWidgets();
    EXPECT_GE(shown.size(), 3);
    return {shown.value(1), shown.value(2)};
  }

  // Opens the context menu of the track's view and chooses the entry.
  void TrackMenu(QString const& kind, QString const& name, QString const& entry)
  {
    BaseCombinedViewWidget* frame = Track(kind, name);
    ASSERT_NE(frame, nullptr);
    QWidget* view = frame->GetBaseViewWidget();
    // The context menu event is sent at the centre of the view, with the matching global position.
    QPoint const centre = view->rect().center();
    ChooseInPopup(entry, [&] {
      QContextMenuEvent event(QContextMenuEvent::Mouse, centre, view->mapToGlobal(centre));
      QApplication::sendEvent(view, &event);
    });
  }

  // Runs the action with the script answering its dialogs.
  void RunAction(QString const& text, ModalScript& script)
  {
    Action(text)->trigger();
    // Waits up to 60 s until every scripted dialog has been answered and the application is idle.
    ASSERT_TRUE(QTest::qWaitFor([&] { return script.Remaining() == 0 && Idle(); }, 60000));
  }

  // Opens the track's or the node's dialog and answers it with `step`.
  void TrackDialog(QString const& kind, QString const& name, QString const& entry, ModalScript::Step step)
  {
    // One scripted step answers the dialog; the check shows that the dialog actually opened and
    // was answered.
    ModalScript script;
    script.Then(std::move(step));
    TrackMenu(kind, name, entry);
    EXPECT_EQ(script.Remaining(), 0u);
  }
  void NodeDialog(QStringList const& node, QString const& entry, ModalScript::Step step)
  {
    ModalScript script;
    script.Then(std::move(step));
    Menu(Node(node), entry);
    EXPECT_EQ(script.Remaining(), 0u);
  }
  void ActionDialog(QString const& action, ModalScript::Step step)
  {
    ModalScript script;
    script.Then(std::move(step));
    RunAction(action, script);
  }

  // Types -5 as the left end of the track's first scale in "Horizontal
  // Scales" and presses OK.
  void SetLeftScale(QString const& kind, QString const& name)
  {
    // selectAll() comes before typing, so "-5" replaces the old value instead of being appended to
    // it.
    TrackDialog(kind, name, "Horizontal Scales", [](QWidget* dialog) {
      QLineEdit* left = dialog->findChild<QLineEdit*>("min_le");
      ASSERT_NE(left, nullptr);
      left->selectAll();
      QTest::keyClicks(left, "-5");
      PressViewDialogOk(dialog);
    });
  }

  // Saves the current layout as the named screen in the Screens Manager.
  void SaveScreenInManager(QString const& name)
  {
    // The deferred click on pb_save opens the name question, which the second step answers with
    // `name`; accept() then closes the manager.
    ModalScript script;
    script
      .Then([](QWidget* manager) {
        // Later: the script answers the name question only after this step.
        QTimer::singleShot(0, manager, [manager] {
          manager->findChild<QPushButton*>("pb_save")->click();
          static_cast<QDialog*>(manager)->accept();
        });
      })
      .Then(AnswerText(name));
    RunAction("&Screens Manager", script);
  }

  // Chooses the screen in the screens selector, as the user does.
  void ChooseScreen(QString const& name)
  {
    // setCurrentIndex alone does not emit textActivated, which Qt emits only for a user's choice,
    // so the signal is emitted explicitly.
    QComboBox* screens = Selector("Screens Toolbar");
    ASSERT_NE(screens, nullptr);
    screens->setCurrentIndex(screens->findText(name));
    emit screens->textActivated(name);
  }

  // Saves the project under its name again, so that a row which first sets a
  // value up goes on from an unmodified project.
  void Resave()
  {
    ASSERT_TRUE(frame_->SaveProjectAs(Path("p.cx1")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Idle(); }, 60000));
    ASSERT_FALSE(frame_->IsProjectModified());
  }

  // Whether closing asked the question; it is answered Cancel. The window is
  // closed inside the application's loop, as a user does: closing the last
  // window ends that loop, and a later dialog would not run otherwise.
  bool ClosingAsks()
  {
    // Each question box is counted and answered with Cancel, so the window stays open for the rest
    // of the test.
    int asked = 0;
    ModalScript script;
    script.Then([&asked](QWidget* box) {
      ++asked;
      CloseBox(nullptr, QMessageBox::Cancel)(box);
    });
    // The close runs from a timer inside exec(); exit(0) makes exec() return 0 once the close and
    // any question are done.
    QTimer::singleShot(0, frame_.get(), [this] {
      frame_->close();
      QCoreApplication::exit(0);
    });
    EXPECT_EQ(QApplication::exec(), 0);
    // true only if exactly one question was asked.
    return asked == 1;
  }

  QByteArray original_;
};

// One row of the table: a printable name, the action run on the opened project, and whether that
// action must mark the project modified.
struct ViewChange
{
  char const* name;
  void (*make)(FrameViewChanges&);
  bool marks;
};

// Lets gtest print a row by its name.
std::ostream& operator<<(std::ostream& out, ViewChange const& change)
{
  return out << change.name;
}

// Rows marked false that first set a value up call Resave(), so their final step starts from an
// unmodified project.
ViewChange const kViewChanges[] = {
  {"new user view from the data browser",
   [](FrameViewChanges& t) { t.Menu(t.Node({"S0", "Views", "User Views"}), "New UserView"); }, true},
  {"channel added with Add To",
   [](FrameViewChanges& t) { t.Menu(t.Node({"S0", "Log Data", "a.las", "CALI"}), "Add To.../U"); }, true},
  {"channel dropped on the user view node",
   [](FrameViewChanges& t) {
     // NPHI of b.las is dropped onto U's node in the browser.
     t.DropNode(t.Node({"S0", "Log Data", "b.las", "NPHI"}), t.Node({"S0", "Views", "User Views", "U"}));
   },
   true},
  {"channel taken from the user view",
   [](FrameViewChanges& t) { t.Menu(t.Node({"S0", "Views", "User Views", "U", "GR"}), "Delete"); }, true},
  {"user view renamed",
   [](FrameViewChanges& t) {
     t.Node({"S0", "Views", "User Views", "U"})->setData(0, Qt::EditRole, QStringLiteral("Renamed"));
   },
   true},
  {"user view deleted", [](FrameViewChanges& t) { t.Menu(t.Node({"S0", "Views", "User Views", "U"}), "Delete"); },
   true},
  {"scale set in Horizontal Scales",
   [](FrameViewChanges& t) { t.SetLeftScale(UserDataView::OBJECT_NAME_, "U"); }, true},
  {"fill added in the track's Properties",
   [](FrameViewChanges& t) {
     ModalScript script;
     script.Then([](QWidget* dialog) {
       // add_pb adds a fill with the dialog's defaults before OK.
       dialog->findChild<QPushButton*>("add_pb")->click();
       PressViewDialogOk(dialog);
     });
     t.TrackMenu(UserDataView::OBJECT_NAME_, "U", "Properties");
     EXPECT_EQ(script.Remaining(), 0u);
   },
   true},
  {"baseline shown from the track's menu",
   [](FrameViewChanges& t) { t.TrackMenu(UserDataView::OBJECT_NAME_, "U", "Show Baseline"); }, true},
  {"colour map chosen for the image track",
   [](FrameViewChanges& t) {
     ModalScript script;
     script.Then([](QWidget* dialog) {
       auto* selector = dialog->findChild<ColorScaleSelectorWidget*>();
       ASSERT_NE(selector, nullptr);
       // "Brown" is not the "Blue-Green-Red" map that the image track was created with.
       selector->GetComboBox()->setCurrentText("Brown");
       PressViewDialogOk(dialog);
     });
     t.TrackMenu(ImageDataView::OBJECT_NAME_, "I", "ColorMap Scales");
     EXPECT_EQ(script.Remaining(), 0u);
   },
   true},
  {"track widened with the splitter",
   [](FrameViewChanges& t) {
     QSplitter* splitter = t.Current()->GetScrollAreaWrapper()->GetSplitter();
     BaseCombinedViewWidget* right = t.ShownNeighbours().second;
     ASSERT_NE(right, nullptr);
     // The handle at the right track's index lies between it and its left neighbour; a press, a 25
     // px move to the right and a release drag it.
     QWidget* handle = splitter->handle(splitter->indexOf(right));
     QPoint const from = handle->mapToGlobal(handle->rect().center());
     QPoint const to = from + QPoint(25, 0);
     SendViewMouse(handle, QEvent::MouseButtonPress, from, Qt::LeftButton);
     SendViewMouse(handle, QEvent::MouseMove, to, Qt::LeftButton);
     SendViewMouse(handle, QEvent::MouseButtonRelease, to, Qt::NoButton);
   },
   true},
  {"tracks reordered in Change Visible Dataviews",
   [](FrameViewChanges& t) {
     ModalScript script;
     script.Then([](QWidget* dialog) {
       dialog->findChild<QTableView*>("tv_target")->selectRow(1);
       dialog->findChild<QPushButton*>("btn_move_up")->click();
       PressViewDialogOk(dialog);
     });
     t.RunAction("Change Visible Dataviews", script);
   },
   true},
  {"track moved by dragging its title",
   [](FrameViewChanges& t) {
     auto const [left, right] = t.ShownNeighbours();
     ASSERT_NE(right, nullptr);
     auto* title = right->findChild<ScaleLabel*>();
     ASSERT_NE(title, nullptr);
     // Only a move with the left button held is sent, to a point one pixel into the left neighbour
     // at half its height.
     QPoint const over = left->mapToGlobal(QPoint(1, left->height() / 2));
     SendViewMouse(title, QEvent::MouseMove, over, Qt::LeftButton);
   },
   true},
  {"track hidden by dragging its title out",
   [](FrameViewChanges& t) {
     BaseCombinedViewWidget* track = t.ShownNeighbours().second;
     ASSERT_NE(track, nullptr);
     auto* title = track->findChild<ScaleLabel*>();
     ASSERT_NE(title, nullptr);
     // A release 40 px below the track's bottom edge hides the track.
     SendViewMouse(title, QEvent::MouseButtonRelease, track->mapToGlobal(QPoint(5, track->height() + 40)),
               Qt::NoButton);
     EXPECT_TRUE(track->isHidden());
   },
   true},
  {"screen saved in the Screens Manager",
   [](FrameViewChanges& t) {
     t.SaveScreenInManager("Mine");
     EXPECT_EQ(t.Current()->GetScreenNames().first.count("Mine"), 1);
   },
   true},
  {"screen deleted in the Screens Manager",
   [](FrameViewChanges& t) {
     ModalScript script;
     script.Then([](QWidget* manager) {
       auto* list = manager->findChild<QListWidget*>();
       ASSERT_NE(list, nullptr);
       // Row 0 is deleted; afterwards only "Second" is left.
       list->setCurrentRow(0);
       manager->findChild<QPushButton*>("pb_delete")->click();
       static_cast<QDialog*>(manager)->accept();
     });
     t.RunAction("&Screens Manager", script);
     EXPECT_EQ(t.Current()->GetScreenNames().first, QList<QString>{"Second"});
   },
   true},
  {"other screen chosen in the selector",
   [](FrameViewChanges& t) {
     // "First" is chosen and then "Second", so the live layout, with U shown since it was built,
     // becomes Second's, with U hidden.
     t.ChooseScreen("First");
     t.ChooseScreen("Second");
     EXPECT_TRUE(t.UserTrack()->isHidden());
   },
   true},
  {"Set Display Interval",
   [](FrameViewChanges& t) {
     ModalScript script;
     script.Then([](QWidget* dialog) {
       dialog->findChild<QCheckBox*>("cb_override_interval")->setChecked(true);
       // The overriding interval 1010 to 1090 lies inside the 1000 to 1100 m of a.las.
       dialog->findChild<QLineEdit*>("le_top_interval")->setText("1010");
       dialog->findChild<QLineEdit*>("le_bottom_interval")->setText("1090");
       PressViewDialogOk(dialog);
     });
     t.RunAction("Set Display Interval", script);
   },
   true},
  {"Centre raised in the caliper 3D window",
   [](FrameViewChanges& t) { t.Step3DScale("center_scale_sb", 2); }, true},
  {"Variation raised in the caliper 3D window",
   [](FrameViewChanges& t) { t.Step3DScale("variation_scale_sb", 3); }, true},
  {"nominal diameters applied in the caliper cross section",
   [](FrameViewChanges& t) {
     MFCaliperDataView* view = t.Caliper();
     ASSERT_NE(view, nullptr);
     MFC_CrossSectionWindow* window = view->GetCrossSectionWindow();
     auto* id = window->findChild<QLineEdit*>("idField");
     ASSERT_NE(id, nullptr);
     id->selectAll();
     // The value is written with the settings' locale so that the decimal separator matches the
     // field.
     QTest::keyClicks(id, SettingsSingleton::Instance()->GetLocale().toString(3.5, 'f', 1));
     QPushButton* apply = nullptr;
     for (QPushButton* button : window->findChildren<QPushButton*>())
       if (button->text() == "Apply Nominal Diameters")
         apply = button;
     ASSERT_NE(apply, nullptr);
     apply->click();
     // The first of the applied diameters must be the 3.5 typed in.
     EXPECT_EQ(window->GetDiameters().first, 3.5);
   },
   true},
  {"colour scale set for the caliper track",
   [](FrameViewChanges& t) {
     ASSERT_NE(t.Caliper(), nullptr);
     ModalScript script;
     script.Then([](QWidget* dialog) {
       auto* panel = dialog->findChild<BaseImageScaleWidget*>();
       ASSERT_NE(panel, nullptr);
       panel->GetLeftEdit()->selectAll();
       // The left edge is typed with the locale's decimal separator, as for the diameters.
       QTest::keyClicks(panel->GetLeftEdit(), SettingsSingleton::Instance()->GetLocale().toString(1.5, 'f', 1));
       PressViewDialogOk(dialog);
     });
     t.TrackMenu(MFCaliperDataView::OBJECT_NAME_, FrameViewChanges::kCaliperTrack, "ColorMap Scales");
     EXPECT_EQ(script.Remaining(), 0u);
   },
   true},
  {"markers shown on the caliper track",
   [](FrameViewChanges& t) {
     ASSERT_NE(t.Caliper(), nullptr);
     // "Markers/A" names the entry A inside the Markers submenu.
     t.TrackMenu(MFCaliperDataView::OBJECT_NAME_, FrameViewChanges::kCaliperTrack, "Markers/A");
     EXPECT_TRUE(t.Caliper()->GetShowMarkersA());
   },
   true},
  {"colour interval set for the image track",
   [](FrameViewChanges& t) {
     ModalScript script;
     script.Then([](QWidget* dialog) {
       auto* panel = dialog->findChild<BaseImageScaleWidget*>();
       ASSERT_NE(panel, nullptr);
       panel->GetRightEdit()->selectAll();
       // Only the right edge of the colour interval is changed, to 7.
       QTest::keyClicks(panel->GetRightEdit(), "7");
       PressViewDialogOk(dialog);
     });
     t.TrackMenu(ImageDataView::OBJECT_NAME_, "I", "ColorMap Scales");
     EXPECT_EQ(script.Remaining(), 0u);
   },
   true},
  {"image view renamed",
   [](FrameViewChanges& t) {
     t.Node({"S0", "Views", "Image Views", "I"})->setData(0, Qt::EditRole, QStringLiteral("Renamed"));
   },
   true},
  {"image view deleted",
   [](FrameViewChanges& t) { t.Menu(t.Node({"S0", "Views", "Image Views", "I"}), "Delete"); }, true},
  {"scale set for an automatic track",
   [](FrameViewChanges& t) { t.SetLeftScale(AutomaticDataView::OBJECT_NAME_, "GR"); }, true},
  {"pen changed in the track's Properties",
   [](FrameViewChanges& t) {
     t.TrackDialog(UserDataView::OBJECT_NAME_, "U", "Properties", [](QWidget* dialog) {
       auto* properties = qobject_cast<UserDataViewProperties*>(dialog);
       ASSERT_NE(properties, nullptr);
       QList<LineWidget*> const combos = properties->GetLineProperties()->findChildren<LineWidget*>();
       ASSERT_EQ(combos.size(), 2);
       // Moves two entries on, wrapping at the end, so the first pen's combo box always ends on a
       // different entry when it holds more than two.
       combos[0]->setCurrentIndex((combos[0]->currentIndex() + 2) % combos[0]->count());
       PressViewDialogOk(dialog);
     });
   },
   true},
  // OK in a dialog that leaves every value as it was marks nothing.
  {"OK in the track's Properties without a change",
   [](FrameViewChanges& t) { t.TrackDialog(UserDataView::OBJECT_NAME_, "U", "Properties", PressViewDialogOk); },
   false},
  {"OK in the track's Properties without a change, with a fill",
   [](FrameViewChanges& t) {
     // A fill is added and the project saved, so the second OK meets a track that already has a
     // fill and must leave both the fill and the project as they were.
     t.TrackDialog(UserDataView::OBJECT_NAME_, "U", "Properties", [](QWidget* dialog) {
       dialog->findChild<QPushButton*>("add_pb")->click();
       PressViewDialogOk(dialog);
     });
     ASSERT_NO_FATAL_FAILURE(t.Resave());
     t.TrackDialog(UserDataView::OBJECT_NAME_, "U", "Properties", PressViewDialogOk);
     EXPECT_EQ(t.Current()->GetAreaFillDefinitions("U").size(), 1u);
   },
   false},
  {"OK in Change Visible Dataviews without a change",
   [](FrameViewChanges& t) { t.ActionDialog("Change Visible Dataviews", PressViewDialogOk); }, false},
  {"OK in Set Display Interval without a change",
   [](FrameViewChanges& t) { t.ActionDialog("Set Display Interval", PressViewDialogOk); }, false},
  {"OK in Set Display Interval without a change, the interval fixed to the millimetre",
   [](FrameViewChanges& t) {
     t.ActionDialog("Set Display Interval", [](QWidget* dialog) {
       dialog->findChild<QCheckBox*>("cb_override_interval")->setChecked(true);
       // Values finer than the fields show, so the later OK reads back rounded text.
       dialog->findChild<QLineEdit*>("le_top_interval")->setText("1010.123");
       dialog->findChild<QLineEdit*>("le_bottom_interval")->setText("1090.987");
       PressViewDialogOk(dialog);
     });
     ASSERT_NO_FATAL_FAILURE(t.Resave());
     GenericInterval<Depth> const fixed = t.Current()->GetTotalDisplayedInterval();
     // The fields show two decimals; OK keeps the interval as it is.
     t.ActionDialog("Set Display Interval", PressViewDialogOk);
     // The interval is compared exactly: the rounded text of the fields must not replace it.
     EXPECT_TRUE(t.Current()->GetTotalDisplayedInterval() == fixed);
   },
   false},
  {"OK in Horizontal Scales without a change, the scale set to many digits",
   [](FrameViewChanges& t) {
     t.TrackDialog(UserDataView::OBJECT_NAME_, "U", "Horizontal Scales", [](QWidget* dialog) {
       // setText replaces the field's content directly, without typing.
       dialog->findChild<QLineEdit*>("min_le")->setText("-5.123456789");
       PressViewDialogOk(dialog);
     });
     ASSERT_NO_FATAL_FAILURE(t.Resave());
     // The field shows six digits; OK keeps the scale as it is.
     t.TrackDialog(UserDataView::OBJECT_NAME_, "U", "Horizontal Scales", PressViewDialogOk);
   },
   false},
  {"OK in ColorMap Scales without a change",
   [](FrameViewChanges& t) { t.TrackDialog(ImageDataView::OBJECT_NAME_, "I", "ColorMap Scales", PressViewDialogOk); },
   false},
  {"OK in the Screens Manager without a change",
   [](FrameViewChanges& t) {
     t.ActionDialog("&Screens Manager", [](QWidget* manager) { static_cast<QDialog*>(manager)->accept(); });
   },
   false},
  {"current screen chosen again in the selector",
   [](FrameViewChanges& t) {
     // "Second" is chosen and saved first, so choosing it again changes nothing.
     ASSERT_NO_FATAL_FAILURE(t.ChooseScreen("Second"));
     ASSERT_NO_FATAL_FAILURE(t.Resave());
     t.ChooseScreen("Second");
     EXPECT_TRUE(t.UserTrack()->isHidden());
   },
   false},
  {"screen saved again unchanged in the Screens Manager",
   [](FrameViewChanges& t) {
     // After a save and a resave, saving "Mine" again must replace it rather than add a second
     // entry.
     ASSERT_NO_FATAL_FAILURE(t.SaveScreenInManager("Mine"));
     ASSERT_NO_FATAL_FAILURE(t.Resave());
     t.SaveScreenInManager("Mine");
     EXPECT_EQ(t.Current()->GetScreenNames().first.count("Mine"), 1);
   },
   false},
  {"OK in a pass's Properties without a change",
   [](FrameViewChanges& t) { t.NodeDialog({"S0", "Log Data", "a.las"}, "Properties", PressViewDialogOk); }, false},
  {"OK in a stored channel's Properties without a change",
   [](FrameViewChanges& t) {
     // Dropping SP of a.las on Data Storage creates one stored channel, whose node name is read
     // back from the tree.
     t.DropNode(t.Node({"S0", "Log Data", "a.las", "SP"}), t.Node({"S0", "Data Storage"}));
     QTreeWidgetItem* storage = t.Node({"S0", "Data Storage"});
     ASSERT_EQ(storage->childCount(), 1);
     QString const stored = storage->child(0)->text(0);
     ASSERT_NO_FATAL_FAILURE(t.Resave());
     t.NodeDialog({"S0", "Data Storage", stored}, "Properties", PressViewDialogOk);
   },
   false},
  // Navigation.
  {"Zoom In and Zoom Out",
   [](FrameViewChanges& t) {
     // Zoom In must change the view depth; the later Zoom Out and Zoom In are navigation as well.
     GenericInterval<Depth> const before = t.Current()->GetViewDepth();
     t.Action("Zoom In")->trigger();
     EXPECT_FALSE(t.Current()->GetViewDepth() == before);
     t.Action("Zoom Out")->trigger();
     t.Action("Zoom In")->trigger();
   },
   false},
  {"scrolled",
   [](FrameViewChanges& t) {
     // Zooming in first leaves room to scroll, so the page step changes the view depth.
     t.Action("Zoom In")->trigger();
     GenericInterval<Depth> const before = t.Current()->GetViewDepth();
     QScrollBar* bar = t.Current()->GetScrollAreaWrapper()->GetScrollArea()->verticalScrollBar();
     bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
     EXPECT_FALSE(t.Current()->GetViewDepth() == before);
   },
   false},
  {"other survey chosen",
   [](FrameViewChanges& t) {
     // Switching to S1 and back to S0 leaves S0 current for the rest of the test.
     t.Selector("Survey")->setCurrentIndex(t.Selector("Survey")->findText("S1"));
     t.Selector("Survey")->setCurrentIndex(t.Selector("Survey")->findText("S0"));
   },
   false},
  {"other pass chosen",
   [](FrameViewChanges& t) {
     QComboBox* passes = t.Selector("Passes");
     ASSERT_EQ(passes->count(), 3);
     // Moves to the next pass, wrapping after the last of the three.
     passes->setCurrentIndex((passes->currentIndex() + 1) % passes->count());
   },
   false},
};

// Runs each row of kViewChanges as its own test on the shared FrameViewChanges set-up.
class FrameViewChange : public FrameViewChanges, public ::testing::WithParamInterface<ViewChange>
{
};

TEST_P(FrameViewChange, MarksTheProjectUnlessItIsNavigation)
{
  ASSERT_NO_FATAL_FAILURE(BuildAndOpenProject());
  // Just opened: unmodified, though the windows were rebuilt from the file.
  EXPECT_FALSE(frame_->IsProjectModified());
  // An unmodified project's title shows the file name followed by spaces, not an asterisk.
  EXPECT_TRUE(frame_->windowTitle().startsWith("[p.cx1]      ")) << frame_->windowTitle().toStdString();

  ViewChange const& change = GetParam();
  ASSERT_NO_FATAL_FAILURE(change.make(*this));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Idle(); }, 60000));
  EXPECT_EQ(frame_->IsProjectModified(), change.marks);
  // A modified project's title shows an asterisk right after the file name.
  EXPECT_EQ(frame_->windowTitle().startsWith("[p.cx1]*"), change.marks) << frame_->windowTitle().toStdString();
  // ClosingAsks answers Cancel, so for marking rows the window stays open and can still be saved.
  EXPECT_EQ(ClosingAsks(), change.marks);
  // Rows that do not mark stop here; only marking rows are saved and reopened.
  if (!change.marks)
    return;

  // The file keeps the change; saving it leaves the project unmodified.
  EXPECT_TRUE(frame_->isVisible());
  ASSERT_TRUE(frame_->SaveProjectAs(Path("p.cx1")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Idle(); }, 60000));
  QByteArray const saved = ReadFileBytes(Path("p.cx1"));
  // The saved file must differ from the first save, which proves that the change is kept in the
  // file.
  EXPECT_NE(saved, original_);
  EXPECT_FALSE(frame_->IsProjectModified());
  // Once the project is saved, closing no longer asks.
  EXPECT_FALSE(ClosingAsks());

  // Opened again, the project holds the change: it writes the same file.
  ASSERT_NO_FATAL_FAILURE(LoadFresh(Path("p.cx1")));
  EXPECT_FALSE(frame_->IsProjectModified());
  ASSERT_TRUE(frame_->SaveProjectAs(Path("again.cx1")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Idle(); }, 60000));
  EXPECT_TRUE(ReadFileBytes(Path("again.cx1")) == saved);
}

// gtest accepts only letters, digits and underscores in test names, so every other character of a
// row's name is dropped: "scrolled" stays as it is, and "Zoom In and Zoom Out" becomes
// "ZoomInandZoomOut".
INSTANTIATE_TEST_SUITE_P(Changes, FrameViewChange, ::testing::ValuesIn(kViewChanges),
                         [](::testing::TestParamInfo<ViewChange> const& info) {
                           std::string name;
                           for (char const c : std::string(info.param.name))
                             if (std::isalnum(static_cast<unsigned char>(c)))
                               name += c;
                           return name;
                         });

}  // namespace
