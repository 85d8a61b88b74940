#pragma once

#include "well/Pipe.h"
#include "well/PipeString.h"

#include <QList>

#include <vector>

// Turns the older flat pipe list into pipe strings and appends them to
// `strings`, whose earlier elements stay in front: one single-component string
// per casing row, in list order, named after its description and set at its
// bottom; then, when there are tubing rows, one "Tubing" string holding them by
// top and bottom depth, set at the bottom of the last. The tubing components are
// laid end to end upward from that set depth, as the string places them; their
// lengths are the entered ones.
void ConvertPipeListToPipeStringVector(QList<Pipe> const& pipes, std::vector<PipeString>& strings);
