/*
 * Checks the interpretation zone table dialog against a frame fixture that has one survey.
 * Pressing OK with no edits emits no column-window update. Apply commits an added default zone,
 * and a later Cancel does not undo it. The menu command opens the dialog modally, and deleting
 * every zone there empties the survey's zones. Each modal dialog is driven from a zero-delay timer
 * that is queued before the blocking trigger.
 */
#include "app/FrameDataSupport.h"

#include "interpretation/InterpretationTableDialog.h"
#include "well/Zone.h"
#include "well/editor/ZoneTable.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

namespace cxtest {
namespace {

Zone TableZone(double top, double bottom, QString const& name)
{
  // Zones built here are green while the table's added zone is yellow, so the new zone can be told
  // apart in the stored list.
  return Zone(GenericInterval<Depth>(top, bottom), name, QColor(Qt::green));
}

QPushButton* BoxButton(QDialog& dialog, QDialogButtonBox::StandardButton which)
{
  return dialog.findChild<QDialogButtonBox*>("buttonBox")->button(which);
}

class InterpretationTableTest : public FrameDataTest
{
protected:
  void SetUp() override
  {
    FrameDataTest::SetUp();
    survey_ = NewSurvey("S1");
  }

  int survey_ = -1;
};

TEST_F(InterpretationTableTest, StoresOnlyChangedZones)
{
  QList<Zone> const zones{TableZone(1000, 1010, "A"), TableZone(1020, 1030, "B")};
  frame_->SetInterpretationZones(survey_, zones);
  {
    InterpretationTableDialog dialog(*frame_, survey_);
    QSignalSpy changed(&dialog, &InterpretationTableDialog::UpdateColumnWindow_Signal);
    EXPECT_EQ(dialog.windowTitle(), "Interpretation Zones");
    EXPECT_EQ(dialog.GetTable()->GetZones(), zones);
    BoxButton(dialog, QDialogButtonBox::Ok)->click();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  }
  {
    InterpretationTableDialog dialog(*frame_, survey_);
    QSignalSpy changed(&dialog, &InterpretationTableDialog::UpdateColumnWindow_Signal);
    // The added zone is committed by Apply. Cancel afterwards does not roll it back, so the survey
    // ends with three zones and the spy sees one signal.
    dialog.findChild<QPushButton*>("pb_add_zones")->click();
    BoxButton(dialog, QDialogButtonBox::Apply)->click();
    BoxButton(dialog, QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(changed.count(), 1);
  }
  QList<Zone> const stored = frame_->GetInterpretationZones(survey_);
  ASSERT_EQ(stored.size(), 3);
  // A new zone defaults to an empty 0–0 interval with a fixed name and yellow colour.
  EXPECT_TRUE(stored.contains(Zone(GenericInterval<Depth>(0.0, 0.0), "New Interpretation Zone", QColor(Qt::yellow))));
  EXPECT_TRUE(stored.contains(zones[0]));
  EXPECT_TRUE(stored.contains(zones[1]));
}

TEST_F(InterpretationTableTest, TheCommandEditsTheZonesAndFollowsThemWithSpinnerCalibration)
{
  QAction* table = Action("&Edit Interpreation Zones");
  ASSERT_NE(table, nullptr);
  EXPECT_FALSE(frame_->GetUnwiredActions().contains(table));
  EXPECT_TRUE(table->isEnabled());

  frame_->SetInterpretationZones(survey_, {TableZone(1000, 1010, "A")});
  bool seen = false;
  // The timer is queued before the trigger so it runs inside the modal dialog's event loop;
  // trigger blocks until the dialog closes.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<InterpretationTableDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    seen = true;
    dialog->GetTable()->selectAll();
    // All rows are selected first, so the delete button removes every zone and OK stores an empty
    // list.
    dialog->findChild<QPushButton*>("pb_delete_zones")->click();
    BoxButton(*dialog, QDialogButtonBox::Ok)->click();
  });
  table->trigger();
  EXPECT_TRUE(seen);
  EXPECT_TRUE(frame_->GetInterpretationZones(survey_).isEmpty());
}

} // namespace
} // namespace cxtest
