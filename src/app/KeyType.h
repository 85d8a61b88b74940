#pragma once

// The integer type in which survey keys travel through signals and slots.
using KeyType = int;
