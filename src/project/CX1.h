/*
 * Defines the strings and the version that the project loader compares against what it reads: the
 * header magic, the magic word that opens each block, and the section names that choose a parser
 * inside a block. A changed magic word or version makes the loader throw on existing files, while
 * a renamed section is skipped there as unknown.
 */
#pragma once

// Names of the project file's magic words and sections. Every name is stored
// as a string; the header magic alone is stored without a length before it.
namespace CX1
{
// Read as its 21 raw bytes, without a terminator.
inline constexpr char FILEFORMAT_MAGIC_WORD[] = "FILEFORMAT_MAGIC_WORD";
// Must match the file exactly; a file of any other version is rejected, with both numbers in the
// message.
inline constexpr int VERSION = 3;

// Block magic words.
inline constexpr char MAIN[] = "MAIN";
inline constexpr char SURVEYDATA_MAGIC_WORD[] = "SURVEYDATA_MAGIC_WORD";
inline constexpr char TIMELOG_MAGIC_WORD[] = "TIMELOG_MAGIC_WORD";
inline constexpr char STORAGEDATACHANNEL_MAGIC_WORD[] = "STORAGEDATACHANNEL_MAGIC_WORD";
inline constexpr char COLUMNWINDOW_MAGIC_WORD[] = "COLUMNWINDOW_MAGIC_WORD";
// Opens the block that holds a track's shown flag; it comes after each track's object-name block.
inline constexpr char COMBINEDVIEWWIDGET_MAGIC_WORD[] = "COMBINEDVIEWWIDGET_MAGIC_WORD";

// Well details.
inline constexpr char PERFORATIONS_DATA[] = "PERFORATIONS_DATA";
inline constexpr char ZONE_TRACK_DATA[] = "ZONE_TRACK_DATA";
inline constexpr char TRAJECTORY_SURVEY_DATA_INCL_TIE_IN[] = "TRAJECTORY_SURVEY_DATA_INCL_TIE_IN";
inline constexpr char WELL_COMPONENTS_DATA[] = "WELL_COMPONENTS_DATA";
inline constexpr char DEPTH_MARKER_A_DATA[] = "DEPTH_MARKER_A_DATA";
inline constexpr char DEPTH_MARKER_B_DATA[] = "DEPTH_MARKER_B_DATA";
inline constexpr char CURRENT_SURVEY_KEY_DATA[] = "CURRENT_SURVEY_KEY_DATA";
inline constexpr char SURVEY_MAP_SIZE_DATA[] = "SURVEY_MAP_SIZE_DATA";
inline constexpr char PIPE_STRING_DATA[] = "PIPE_STRING_DATA";
// Cement entries per pipe string, by index, applied to the strings already loaded, so this section
// has to come after PIPE_STRING_DATA in the block.
inline constexpr char OUTER_CEMENT[] = "OUTER_CEMENT";
inline constexpr char WELL_NAME[] = "WELL_NAME";
// Older layout, read only.
inline constexpr char PRODUCTION_ZONES_DATA[] = "PRODUCTION_ZONES_DATA";
// Stations without a tie-in; the loader sets the tie-in to zeros.
inline constexpr char TRAJECTORY_SURVEY_DATA[] = "TRAJECTORY_SURVEY_DATA";
inline constexpr char PIPES_DATA[] = "PIPES_DATA";

// Surveys.
inline constexpr char SURVEY_NAME_AND_KEY_DATA[] = "SURVEY_NAME_AND_KEY_DATA";
inline constexpr char SURVEY_TEXT_DATA[] = "SURVEY_TEXT_DATA";
inline constexpr char INTERPRETATION_ZONES_DATA[] = "INTERPRETATION_ZONES_DATA";
inline constexpr char INTERPRETATION_ZONES_PARAMETERS_DATA[] = "INTERPRETATION_ZONES_PARAMETERS_DATA";
inline constexpr char GENERIC_LOGPASS_MAP_DATA[] = "GENERIC_LOGPASS_MAP_DATA";
// Flags, identifier, pen, five LAS header sections and the log file path, in that order.
inline constexpr char BASELOG_BASIC_DATA[] = "BASELOG_BASIC_DATA";
inline constexpr char LOGFILE_ARRAY_MNEMS[] = "LOGFILE_ARRAY_MNEMS";
inline constexpr char GENERIC_LOG_BASIC_DATA[] = "GENERIC_LOG_BASIC_DATA";
inline constexpr char BASE_DEPTHCHANNEL_BASIC_DATA[] = "BASE_DEPTHCHANNEL_BASIC_DATA";
inline constexpr char TIMELOG_BASIC_DATA[] = "TIMELOG_BASIC_DATA";
inline constexpr char DATASTORAGE_MAP_DATA[] = "DATASTORAGE_MAP_DATA";
inline constexpr char STORAGE_DATACHANNEL_BASIC_DATA[] = "STORAGE_DATACHANNEL_BASIC_DATA";

// Column windows and views.
inline constexpr char TOTAL_DISPLAYED_DEPTH_DATA[] = "TOTAL_DISPLAYED_DEPTH_DATA";
// Track count and displayed top and bottom; the count sets how many track records follow the
// block.
inline constexpr char COLUMN_WINDOW_BASIC_DATA[] = "COLUMN_WINDOW_BASIC_DATA";
inline constexpr char SPLITTER_WINDOW_SIZES_DATA[] = "SPLITTER_WINDOW_SIZES_DATA";
inline constexpr char BASIC_DATAVIEW_DATA[] = "BASIC_DATAVIEW_DATA";
inline constexpr char COMBINED_VIEW_WIDGET_DATA[] = "COMBINED_VIEW_WIDGET_DATA";
inline constexpr char VIEW_WIDGET_DATA[] = "VIEW_WIDGET_DATA";
inline constexpr char BASE_DATAVIEW_BASIC_DATA[] = "BASE_DATAVIEW_BASIC_DATA";
inline constexpr char INTERMEDIATE_DATAVIEW_SCALE_DATA[] = "INTERMEDIATE_DATAVIEW_SCALE_DATA";
inline constexpr char USER_DATAVIEW_DATA[] = "USER_DATAVIEW_DATA";
inline constexpr char IMAGE_DATAVIEW_DATA[] = "IMAGE_DATAVIEW_DATA";
inline constexpr char COLOR_SCALE_NAME[] = "COLOR_SCALE_NAME";
inline constexpr char MFC_DATAVIEW_DATA[] = "MFC_DATAVIEW_DATA";
inline constexpr char MFC_DATAVIEW_3D_SCALES[] = "MFC_DATAVIEW_3D_SCALES";
inline constexpr char MFC_DATAVIEW_CROSSSECTION_NOMINAL_DIAMETERS[] = "MFC_DATAVIEW_CROSSSECTION_NOMINAL_DIAMETERS";
inline constexpr char SCREENS_DATA[] = "SCREENS_DATA";
inline constexpr char CURRENT_SCREEN_NAME[] = "CURRENT_SCREEN_NAME";

// Object names of the track views, as the project file stores them.
inline constexpr char VIEW_WIDGET_AUTOMATIC_DATAVIEW[] = "VIEW_WIDGET_AUTOMATIC_DATAVIEW";
inline constexpr char VIEW_WIDGET_DEVIATION_DATAVIEW[] = "VIEW_WIDGET_DEVIATION_DATAVIEW";
inline constexpr char VIEW_WIDGET_USER_DATAVIEW[] = "VIEW_WIDGET_USER_DATAVIEW";
inline constexpr char VIEW_WIDGET_IMAGE_DATA_VIEW[] = "VIEW_WIDGET_IMAGE_DATA_VIEW";
inline constexpr char VIEW_WIDGET_MF_CALIPER_DATA_VIEW[] = "VIEW_WIDGET_MF_CALIPER_DATA_VIEW";
}  // namespace CX1
