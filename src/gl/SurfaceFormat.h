#pragma once

// Requests an OpenGL 4.5 core-profile context with a 24-bit depth buffer, an
// 8-bit stencil buffer and no multisampling for every GL widget of the program.
// Call before the QApplication is built.
void SetDefaultSurfaceFormat();
