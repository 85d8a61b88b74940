#pragma once

#include "dlis/DLIS_Types.h"
#include "dlis/IntervalSelection_Struct.h"

#include <cstddef>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

class DLIS_File;
class ProgressCounter;

// Writes the frames of a read DLIS file as LAS 2.0 files: one file per frame
// at its own index, or one merged file on the index of one frame or on a
// regular index. Every text taken from the DLIS file is cleaned so that the
// LAS line structure survives it; numbers use the decimal point whatever the
// user's number format. Output files replace their destination only once
// complete.
class LasGenerator {
 public:
  using SelectionMap = std::map<std::string, std::vector<DLIS_Types::OBNAME>>;

  static constexpr double kNullValue = -999.25;
  static constexpr const char* kNoDataText = "No data of the chosen channels lies in the chosen interval";

  LasGenerator(DLIS_File& file, std::shared_ptr<ProgressCounter> progress);

  std::weak_ptr<ProgressCounter> GetProgressCounter() const { return progress_; }

  // Mode 0: one file per frame, "<base>.<frame>.las", each with its frame's
  // own index unit. Refused when no frame has a channel besides its index.
  void ExportToLAS(SelectionMap const& selection, std::string const& output_base,
                   IntervalSelection_Struct const& interval);
  // Mode 1: one file on the index of the named frame, "<base>.<frame>.las".
  void ExportToLAS(SelectionMap const& selection, std::string const& output_base, std::string const& frame,
                   IntervalSelection_Struct const& interval);
  // Mode 2: one file on a regular index with the given step (preferred
  // index unit) from interval.top to interval.bottom, "<base>.las"; an end
  // that is not a number is the first frame's decoded one.
  void ExportToLAS(SelectionMap const& selection, std::string const& output_base, double step,
                   IntervalSelection_Struct const& chosen_interval);

  // The files that the modes write: mode 0 "<base>.<frame>.las" for each
  // frame with a channel besides its index chosen, unique within the
  // conversion (by frame name); mode 1 the named frame's; mode 2 "<base>.las".
  static std::map<std::string, std::string> FrameFilePaths(SelectionMap const& selection,
                                                           std::string const& output_base);
  static std::string FrameFilePath(std::string const& output_base, std::string const& frame);
  static std::string MergedFilePath(std::string const& output_base);
  // The files this generator has written, in order.
  std::vector<std::string> const& GetWrittenFiles() const { return written_files_; }

  void MergedExport(std::string const& path, SelectionMap const& selection, double step);
  void CombinedGenerate(std::string const& path, std::string const& frame,
                        std::vector<DLIS_Types::OBNAME> const& channels, double step);
  void CombinedGenerate(std::string const& path, SelectionMap const& selection, double step);

  // Header sections.
  void GenerateLasVersionInfo(std::ostream& out);
  void GenerateLasWellInfo(std::ostream& out, double step, std::string const& frame);
  void GenerateLasParameterInfo(std::ostream& out);
  void GenerateLasCurveInfo(std::ostream& out, std::string const& frame,
                            std::vector<DLIS_Types::OBNAME> const& channels);
  void GenerateLasCurveInfo(std::ostream& out, SelectionMap const& selection);

  // Column block and data rows.
  void GenerateLasAsciiLogData(std::ostream& out, std::string const& frame,
                               std::vector<DLIS_Types::OBNAME> const& channels);
  void GenerateLasAsciiLogData(std::ostream& out, SelectionMap const& selection);
  void PrintLasAsciiSeparatorLine(std::ostream& out, std::string const& frame,
                                  std::vector<DLIS_Types::OBNAME> const& channels);
  void PrintLasAsciiSeparatorLine(std::ostream& out, SelectionMap const& selection);

  void ResampleFromIdentifier(std::string const& frame);
  void ResampleFromVector(std::vector<double> const& new_index);

  // Line printers.
  static void PrintLasSectionSeparator(std::ostream& out, std::string const& section);
  static void PrintLasHeaderLine(std::ostream& out, std::string const& mnemonic, std::string const& unit,
                                 std::string const& data, std::string const& description);
  static void PrintDepthLasHeaderLine(std::ostream& out, std::string const& mnemonic, std::string const& unit,
                                      double const& value, std::string const& description);
  void PrintLasParameter(std::ostream& out, std::string const& parameter, std::string const& mnemonic,
                         std::string const& description);
  void PrintLasParameterHeaderLine(std::ostream& out, std::string const& parameter);
  // The index line takes the units of unit_frame's index (the first frame's
  // when empty).
  void PrintLasCurveHeaderLine(std::ostream& out, DLIS_Types::OBNAME const& channel, bool is_index,
                               std::string const& unit_frame = std::string());

  // Number and text rules.
  static void PrintIndexNumber(std::string& row, double factor, double value);
  static void PrintDataNumber(std::string& row, double value);
  static std::string TrimTrailingZeros(std::string const& number);
  static std::string GetFilenameFromPath(std::string const& path);
  // Control characters become blanks; outer blanks go.
  static std::string CleanText(std::string const& text);
  // Also '.', ':' and blanks become '_'.
  static std::string CleanMnemonic(std::string const& text);
  // Also blanks become '_'.
  static std::string CleanUnit(std::string const& text);
  // Also ':' becomes '_'.
  static std::string CleanDescription(std::string const& text);
  // A frame name as part of a file name: path and reserved characters and
  // control characters become '-'.
  static std::string CleanFileNamePart(std::string const& text);
  // The step when every step of the index (preferred unit) is within 0.000999
  // of it and STRT, STOP and STEP announce the row count; else 0.
  static double CheckedStep(std::vector<double> const& index, double factor, double step);

 private:
  // Cuts every frame to the interval: an unset end stays open. When the
  // frames are resampled afterwards, every frame but the reference keeps the
  // sample just outside each limit.
  void Trim(IntervalSelection_Struct const& interval, bool resampled, std::string const& reference = std::string());
  // Brings the index of every frame that has chosen channels into the
  // reference frame's index unit before the frames are merged; a frame whose
  // index is of the other kind (time or depth) keeps no values.
  void AlignIndexUnits(SelectionMap const& selection, std::string const& reference);
  static void CheckDataChannelChosen(SelectionMap const& selection);
  // The frame whose index unit a file is written in.
  std::string const& UnitFrame(std::string const& frame) const { return unit_frame_.empty() ? frame : unit_frame_; }
  // The file in the output base's folder; refuses a name that leaves it.
  static std::string CheckedOutputPath(std::string const& output_base, std::string const& file_name);
  template <typename Writer>
  void WriteReplacing(std::string const& destination, Writer&& writer);
  std::vector<std::size_t> ChosenColumns(std::string const& frame, std::vector<DLIS_Types::OBNAME> const& channels) const;
  void FillEmptyFrame(std::string const& frame, std::size_t rows);

  DLIS_File& file_;
  std::shared_ptr<ProgressCounter> progress_;
  std::vector<std::string> written_files_;
  // The reference frame of a merged file; empty while each frame is written on its own.
  std::string unit_frame_;
};
