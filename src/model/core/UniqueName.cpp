#include "model/core/UniqueName.h"

#include "model/core/SettingsSingleton.h"

namespace Corevantis {

QString GenerateUniqueName(QString const& name, std::function<bool(QString const&)> const& isTaken)
{
  // A free name is returned unchanged.
  QString candidate = name;
  for (int n = 1; isTaken(candidate); ++n)
    candidate = name + QStringLiteral("_#") + SettingsSingleton::Instance()->GetLocale().toString(n);
  return candidate;
}

}  // namespace Corevantis
