#include "depends/lqlibrary/spine/SpineUtils.h"

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"

#include <algorithm>

using namespace engine;

namespace {

std::vector<Handle<Texture>>& displayTextures() {
    static std::vector<Handle<Texture>> kept;
    return kept;
}

void keepDisplayTexture(Texture* texture) {
    if (std::ranges::find(displayTextures(), texture, &Handle<Texture>::get) == displayTextures().end()) {
        displayTextures().emplace_back(texture);
    }
}

void updatePageCoordinates(TriangleAttachment& mesh) {
    const TextureArea& area = mesh.area;
    const Vec2 onPage(area.u2 - area.u, area.v2 - area.v);
    const Vec2 extent = area.rotated ? Vec2(onPage.y, onPage.x) : onPage;
    for (std::size_t vertex = 0; vertex < mesh.uvs.size(); ++vertex) {
        mesh.uvs[vertex] = Vec2(area.u, area.v) + mesh.regionUVs[vertex] * extent;
    }
}

void showOnRegion(RegionAttachment& region, Texture& texture) {
    region.renderData.texture = &texture;
    region.showArea(TextureArea{});
}

void showOnMesh(TriangleAttachment& mesh, Texture& texture, const AtlasPage& page) {
    mesh.renderData.texture = &texture;
    updatePageCoordinates(mesh);
    const Vec2 corner(mesh.area.u, mesh.area.v);
    const Vec2 pageToTexture = Vec2(page.width, page.height) / texture.getSize().toVec2();
    for (std::size_t vertex = 0; vertex < mesh.uvs.size(); ++vertex) {
        mesh.renderData.vertices[vertex].texCoord = (mesh.uvs[vertex] - corner) * pageToTexture;
    }
}

} // namespace

void SpineUtils::changeDisplay(SkeletonNode* skeleton, const std::string& slotName, Texture* texture) {
    if (!skeleton || !texture) {
        return;
    }
    keepDisplayTexture(texture);
    const Slot* slot = skeleton->findSlot(slotName);
    Attachment* attachment = slot ? slot->attachment : nullptr;
    if (auto* region = dynamic_cast<RegionAttachment*>(attachment)) {
        showOnRegion(*region, *texture);
    } else if (auto* mesh = dynamic_cast<TriangleAttachment*>(attachment)) {
        showOnMesh(*mesh, *texture, skeleton->getAtlas().getPages().front());
    }
}

void SpineUtils::changeDisplay(SkeletonNode* skeleton, const std::string& slotName,
                               const std::string& imagePath) {
    changeDisplay(skeleton, slotName, textures().load(imagePath));
}

void SpineUtils::changeDisplayByRendertextrure(SkeletonNode* skeleton, const std::string& slotName,
                                               Texture* texture) {
    changeDisplay(skeleton, slotName, texture);
}

void SpineUtils::clearDisplayTexs() {
    displayTextures().clear();
}

void SpineUtils::changeSkin(SkeletonNode* skeleton, const std::string& skinName,
                            const std::string& slotName) {
    const Skin* skin = skeleton ? skeleton->findSkin(skinName) : nullptr;
    if (!skin) {
        logError("not found skin named : %s!", skinName.c_str());
        return;
    }
    Slot* slot = skeleton->findSlot(slotName);
    if (!slot) {
        logError("not found slot named : %s!", slotName.c_str());
        return;
    }
    Attachment* attachment = skin->find(slot->index, slotName);
    if (!attachment) {
        logError("not found attachment in skin named : %s!", skinName.c_str());
        return;
    }
    slot->attachment = attachment;
}

AtlasPage* SpineUtils::copyAtlasPage(Atlas& atlas, const AtlasPage*, Texture& texture) {
    AtlasPage& page = atlas.addPage("SelfAtlasPage");
    page.sampling = atlas.getPages().front().sampling;
    page.texture = &texture;
    page.width = texture.getWidth();
    page.height = texture.getHeight();
    return &page;
}

void SpineUtils::setAtlasRegion(AtlasRegion& region, const AtlasPage& page) {
    region.size = {static_cast<float>(page.width), static_cast<float>(page.height)};
    region.untrimmedSize = region.size;
    region.area = {};
    region.offset = {};
    logDebug("ssssssssssss %s", region.page ? region.page->name.c_str() : "");
    region.page = &page;
}

void SpineUtils::isCross(Vec2 a, Vec2 b, Vec2 p, int& counter) {
    // The lower end is left out, so that a vertex shared by two edges counts once. No height is within a
    // horizontal edge.
    const bool isAtItsHeight = p.y > std::min(a.y, b.y) && p.y <= std::max(a.y, b.y);
    if (isAtItsHeight && a.x + (p.y - a.y) * (a.x - b.x) / (a.y - b.y) >= p.x) {
        ++counter;
    }
}

void SpineUtils::meshAttachment_updateUVs(MeshAttachment& mesh) {
    updatePageCoordinates(mesh);
}

void SpineUtils::weightedMeshAttachment_updateUVs(WeightedMeshAttachment& mesh) {
    updatePageCoordinates(mesh);
}
