#pragma once

// A main window with a survey whose pass has three curves GR, SP, CALI, and the
// screen the dialogs size themselves to.
#include "app/FrameDataSupport.h"

#include "display/views/UserDataView.h"
#include "model/core/Corevantis.h"
#include "project/FillAreaDefinition.h"
#include "resources/Resources.h"

#include <QLayout>
#include <QTableWidget>

namespace viewconfigtest {

class ViewConfigTest : public cxtest::FrameDataTest
{
protected:
  void SetUp() override
  {
    cxtest::FrameDataTest::SetUp();
    RegisterResources();
    Corevantis::DPI_X = 96.0;
    Corevantis::DPI_Y = 96.0;
    Corevantis::available_screen_size_pixels = QSize(1600, 1000);
  }

  // A survey with the three-curve pass loaded.
  void LoadCurves()
  {
    survey_ = NewSurvey("S");
    Import({Write("three.las", cxtest::LasFile(1000, 1100, 10, {"GR", "SP", "CALI"}))});
    pass_ = frame_->GetCurrentLogPassIdentifier().value_or(LogPassIdentifier());
  }

  // A user track with the given curves (channel indices of the pass).
  UserDataView* UserView(QString const& name, std::vector<int> const& channels)
  {
    QString const given = frame_->CreateUserDataView(survey_, name);
    for (int channel : channels)
      EXPECT_TRUE(frame_->AddDataChannelToUserDataView(survey_, given, Curve(channel), true));
    return frame_->FindUserView(survey_, given);
  }

  DataChannelIdentifier Curve(int channel) const { return DataChannelIdentifier(pass_, channel); }

  int survey_ = -1;
  LogPassIdentifier pass_;
};

// The editor inside a table cell's container.
template <typename T>
T* CellEditor(QTableWidget* table, int row, int column)
{
  QWidget* container = table->cellWidget(row, column);
  if (container == nullptr || container->layout() == nullptr || container->layout()->count() == 0)
    return nullptr;
  return qobject_cast<T*>(container->layout()->itemAt(0)->widget());
}

}  // namespace viewconfigtest
