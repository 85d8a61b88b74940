#pragma once

#include <QString>

#include <functional>

namespace Corevantis {

// The name itself when free, else the first free of name_#1, name_#2, ...
// (the number in the settings locale), as surveys, storage channels and
// views are named when the user picks a name that is taken.
QString GenerateUniqueName(QString const& name, std::function<bool(QString const&)> const& isTaken);

}  // namespace Corevantis
