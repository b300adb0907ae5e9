/*
 * Ties effect type and direction pairs to icon images through one fixed table. A row's position is
 * the icon's index, so the list from getImagePathList and the number from getImageIndex belong
 * together: the number picks the path at that place in the list.
 */
#pragma once

#include <string>
#include <vector>

namespace velkaris {

// The status balloon's icon table: twenty images, each found by the effect
// type and direction that the var-effect records carry (types 1 to 5 the
// defence, attack and defence slots with 1 up and 2 down, 30 avoid, 50 plus
// the abnormal index with 1). Every other pair maps to icon 0.
class EffectStatausConfig {
public:
    // Keeps the row order of the table; sorting or filtering the result would break its match with
    // getImageIndex.
    static std::vector<std::string> getImagePathList()
    {
        std::vector<std::string> paths;
        for (const Entry& entry : entries()) {
            paths.push_back(entry.image);
        }
        return paths;
    }

    // Scans for the first row where both values match. Type 51 with direction 1 gives 18, the
    // poison icon; type 30 with direction 2 has no row and gives 0. Since 0 is also the row of
    // attack down (4, 2), the result alone does not tell a miss from that effect.
    static int getImageIndex(int effectType, int direction)
    {
        const std::vector<Entry>& table = entries();
        for (std::size_t i = 0; i < table.size(); ++i) {
            if (table[i].effectType == effectType && table[i].direction == direction) {
                return static_cast<int>(i);
            }
        }
        return 0;
    }

private:
    struct Entry {
        const char* image;
        int effectType;
        int direction;
    };

    // Built on the first call and shared afterwards, so the returned reference stays valid.
    // Inserting a row in the middle shifts the index of every later icon, and a new first row
    // changes the fallback image.
    static const std::vector<Entry>& entries()
    {
        static const std::vector<Entry> table = {
            {"images/icon_buff_status/icon_buff_atk_down.png", 4, 2},
            {"images/icon_buff_status/icon_buff_atk_up.png", 4, 1},
            {"images/icon_buff_status/icon_buff_def_down.png", 5, 2},
            {"images/icon_buff_status/icon_buff_def_fly_down.png", 3, 2},
            {"images/icon_buff_status/icon_buff_def_fly_up.png", 3, 1},
            {"images/icon_buff_status/icon_buff_def_long_down.png", 2, 2},
            {"images/icon_buff_status/icon_buff_def_long_up.png", 2, 1},
            {"images/icon_buff_status/icon_buff_def_short_down.png", 1, 2},
            {"images/icon_buff_status/icon_buff_def_short_up.png", 1, 1},
            {"images/icon_buff_status/icon_buff_def_up.png", 5, 1},
            {"images/icon_buff_status/icon_buff_status_avoid.png", 30, 1},
            {"images/icon_buff_status/icon_buff_status_burn.png", 58, 1},
            {"images/icon_buff_status/icon_buff_status_charm.png", 59, 1},
            {"images/icon_buff_status/icon_buff_status_confusion.png", 57, 1},
            {"images/icon_buff_status/icon_buff_status_decoy.png", 60, 1},
            {"images/icon_buff_status/icon_buff_status_explosion.png", 56, 1},
            {"images/icon_buff_status/icon_buff_status_freeze.png", 55, 1},
            {"images/icon_buff_status/icon_buff_status_paralysis.png", 50, 1},
            {"images/icon_buff_status/icon_buff_status_poison.png", 51, 1},
            {"images/icon_buff_status/icon_buff_status_temptation.png", 54, 1},
        };
        return table;
    }
};

} // namespace velkaris
