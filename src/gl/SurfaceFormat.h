#pragma once

// Requests an OpenGL 4.5 core-profile context with a 24-bit depth buffer, an
// 8-bit stencil buffer and no multisampling for every GL widget of the program.
// Call before the QApplication is built.
void SetDefaultSurfaceFormat();

// True when this platform can show OpenGL widgets: an OpenGL context can be
// made and made current, and the platform composes GL widgets into windows
// (the raster-only offscreen and minimal platforms do not, and Qt fails
// hard flushing a window that holds one there). Decided once per run; GUI
// thread, after the QApplication is built.
bool CanShowOpenGlWidgets();
