/*
 * Wraps a part's definitions and drawing in a complete SVG whose viewBox matches its pixel size,
 * one unit per pixel.
 */
#include "SvgPart.h"

#include <fmt/format.h>

namespace ZembraClicker::CreatureGen
{

std::string SvgPart::Document() const
{
    return fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} "
        "{1}\">\n<defs>\n{2}</defs>\n{3}</svg>\n",
        width, height, defs, content);
}

} // namespace ZembraClicker::CreatureGen
