#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SkeletonData;

// Reads the skeleton file format:
//   { "bones": [ {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"} ],       parents first
//     "slots": [ {"name", "bone", "attachment", "color": "#rrggbb[aa]"} ],            draw order
//     "skins": { "<skin>": { "<slot>": { "<attachment>": {"sprite", "frame", "x", "y", "rotation",
//                                                       "width", "height"} } } },
//     "animations": { "<name>": { "duration": seconds,
//         "bones": { "<bone>": { "rotate": [ {"time", "angle", "curve"} ],
//                                "translate": [ {"time", "x", "y", "curve"} ],
//                                "scale": [ {"time", "x", "y", "curve"} ] } },
//         "slots": { "<slot>": { "attachment": [ {"time", "name"} ],
//                                "color": [ {"time", "color", "curve"} ] } },
//         "events": [ {"time", "name", "int", "float", "string"} ] } } }
// Units are world units (16 px), degrees and seconds; a curve is "Linear" (default), "Stepped" or
// an ease name. Unknown fields are errors, so a misspelt key never passes silently.
class SkeletonJson {
  public:
    // Parses the text of a file; on failure null with `error` = "<fileName>: <where>: <what>".
    static std::shared_ptr<SkeletonData> Parse(std::string_view text, std::string_view fileName,
                                               std::string& error);
};

}  // namespace engine
