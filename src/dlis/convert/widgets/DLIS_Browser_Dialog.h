#pragma once

#include <QDialog>

class DLIS_File;

// A modal window around the DLIS browser.
class DLIS_Browser_Dialog : public QDialog {
  Q_OBJECT

 public:
  explicit DLIS_Browser_Dialog(DLIS_File const& file);
};
