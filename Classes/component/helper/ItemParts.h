#pragma once

#include <string>

namespace engine {
class Armature;
class SkeletonNode;
} // namespace engine

/// Shows an item that is drawn in numbered parts. The bones or slots "<category>_1", "<category>_2" and so
/// on, up to the first that the model lacks, show the pictures "<picturePrefix>_1.png" and so on; an item of
/// one part may be plain "<picturePrefix>.png". A part without a picture is hidden if `hideMissing` says so.
/// The textures that this leaves unused are dropped.
void showItemParts(engine::Armature& armature, const std::string& category, const std::string& picturePrefix,
                   bool hideMissing);
void showItemParts(engine::SkeletonNode& skeleton, const std::string& category,
                   const std::string& picturePrefix, bool hideMissing);
