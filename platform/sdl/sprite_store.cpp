#include "platform/sdl/sprite_store.h"

#include <SDL_image.h>

#include <fstream>
#include <nlohmann/json.hpp>

namespace rafilon {

namespace {

bool read_manifest(const std::string& path, nlohmann::json& manifest, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the sprite manifest " + path;
        return false;
    }
    manifest = nlohmann::json::parse(in, nullptr, false);
    if (manifest.is_discarded() || !manifest.is_object() || !manifest.contains("sprites") ||
        !manifest["sprites"].is_object()) {
        error = "the sprite manifest " + path + " is not valid (expected {\"sprites\": {...}})";
        return false;
    }
    return true;
}

bool valid_entry(const nlohmann::json& entry) {
    if (!entry.is_object() || !entry.contains("files") || !entry["files"].is_array() ||
        entry["files"].empty()) {
        return false;
    }
    for (const auto& file : entry["files"]) {
        if (!file.is_string()) {
            return false;
        }
    }
    const auto origin = entry.find("origin");
    return origin == entry.end() || (origin->is_array() && origin->size() == 2 &&
                                     (*origin)[0].is_number() && (*origin)[1].is_number());
}

}  // namespace

bool SpriteStore::load(SDL_Renderer* renderer, const std::string& art_dir, std::string& error) {
    const std::string manifest_path = art_dir + "/sprites.json";
    nlohmann::json manifest;
    if (!read_manifest(manifest_path, manifest, error)) {
        return false;
    }
    for (const auto& [name, entry] : manifest["sprites"].items()) {
        if (!valid_entry(entry)) {
            error = "the sprite manifest " + manifest_path + " has a malformed entry \"" + name +
                    "\" (expected \"files\": [...] and \"origin\": [x, y])";
            return false;
        }
        Sprite sprite;
        for (const auto& file : entry["files"]) {
            const std::string path = art_dir + "/" + file.get<std::string>();
            const SurfaceHandle surface(IMG_Load(path.c_str()));
            if (!surface) {
                error = "cannot load the art file " + path + ": " + IMG_GetError();
                return false;
            }
            TextureHandle texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
            if (!texture) {
                error = "cannot make a texture of the art file " + path + ": " + SDL_GetError();
                return false;
            }
            SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
            if (sprite.frames.empty()) {
                sprite.info.width = static_cast<float>(surface->w);
                sprite.info.height = static_cast<float>(surface->h);
            }
            sprite.frames.push_back(std::move(texture));
        }
        sprite.info.frames = static_cast<int>(sprite.frames.size());
        if (entry.contains("origin")) {
            sprite.info.origin_x = entry["origin"][0].get<float>();
            sprite.info.origin_y = entry["origin"][1].get<float>();
        }
        sprites_[name] = std::move(sprite);
    }
    return true;
}

const Sprite* SpriteStore::find(const std::string& name) const {
    const auto found = sprites_.find(name);
    return found == sprites_.end() ? nullptr : &found->second;
}

std::unordered_map<std::string, SpriteInfo> SpriteStore::infos() const {
    std::unordered_map<std::string, SpriteInfo> infos;
    for (const auto& [name, sprite] : sprites_) {
        infos[name] = sprite.info;
    }
    return infos;
}

}  // namespace rafilon
