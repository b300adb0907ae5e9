#pragma once

// The header bars' values as the user cache holds them, and what the
// game-server stand-in's user-header answer (tools/gameserver/data/api/user/
// json/get_header.json) leaves there, so that a test compares all nine at
// once. Header only: the programs that use it link the game's library,
// test_support does not.

#include "api/SingletonUserCache.h"

#include <string>
#include <vector>

namespace screentest {

// One "name=value" text per value, in the order a header bar stores them.
inline std::vector<std::string> cachedHeaderValues()
{
    const velkaris::SingletonUserCache* cache = velkaris::SingletonUserCache::getInstance();
    return {
        "name=" + cache->getHeaderUserName(),
        "level=" + cache->getHeaderUserLevel(),
        "vitality=" + std::to_string(cache->getHeaderVitality()),
        "max_vitality=" + std::to_string(cache->getHeaderMaxVitality()),
        "leader_image_url=" + cache->getHeaderLeaderImageUrl(),
        "leader_img_dir=" + cache->getHeaderLeaderImgPath(),
        "leader_img_file=" + cache->getHeaderLeaderImgFileName(),
        "next_cur_exp=" + std::to_string(cache->getHeaderNextCurExp()),
        "next_max_exp=" + std::to_string(cache->getHeaderNextMaxExp()),
    };
}

// The same after the stand-in's answer, its leader picture under mediaRoot.
inline std::vector<std::string> standInHeaderValues(const std::string& mediaRoot)
{
    return {
        "name=テストユーザー",
        "level=12",
        "vitality=30",
        "max_vitality=50",
        "leader_image_url=" + mediaRoot + "box/beast_80.png",
        "leader_img_dir=box/",
        "leader_img_file=beast_80.png",
        "next_cur_exp=120",
        "next_max_exp=300",
    };
}

} // namespace screentest
