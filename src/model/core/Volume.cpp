/*
 * Formats the volume as text in barrels or litres, passing the precision and the notation flag to
 * the shared number formatter.
 */
#include "model/core/Volume.h"

#include "model/core/Corevantis.h"

QString Volume::GetVolumeString_bbls(int precision, bool scientific) const
{
  return Corevantis::DoubleToString(GetVolume_bbls(), precision, scientific);
}

QString Volume::GetVolumeString_liter(int precision, bool scientific) const
{
  return Corevantis::DoubleToString(GetVolume_liter(), precision, scientific);
}
