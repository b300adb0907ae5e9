#include "SavedDocuments.h"

#include <picojson.h>

namespace gameserver {

namespace {

struct NamedAnswer {
    const char* name;
    const char* endpoint;
};

// The documents of the developer build's builder and the answers they stand for.
const NamedAnswer kAnswers[] = {
    {"setting", "setting/get_info"},
    {"queststory", "newquest/story"},
    {"bundle", "bundle/get_info"},
    {"deleteimage", "device/api/delete_image_info"},
    {"questmission", "newquest/mission"},
    {"questinfo", "newquest/quest"},
    {"questmissionprogress", "newquest/mission_progress"},
    {"questinfoprogress", "newquest/progress"},
    {"questdeck", "newquest/deck"},
    {"questfrienddeck", "newquest/friend_deck"},
    {"questenemy", "newquest/enemy"},
    {"questfriend", "newquest/friend"},
    {"questdeckscheme", "newquest/deck_scheme"},
    {"questbattleid", "newquest/battle_id"},
    {"questbattlestart", "newquest/battle_start"},
    {"questrecoveryitemconfirm", "newquest/recovery_item_confirm"},
    {"questrecoverybattle", "newquest/recovery_battle"},
    {"questresultsetting", "newquest/result_setting"},
};

const std::size_t kMaxNameLength = 64;

// saved has every key of own, at every level: objects by name, each row of
// a list against own's first row, texts where own has texts.
bool fits(const picojson::value& saved, const picojson::value& own)
{
    if (own.is<std::string>()) {
        return saved.is<std::string>();
    }
    if (own.is<picojson::array>()) {
        if (!saved.is<picojson::array>()) {
            return false;
        }
        const picojson::array& ownRows = own.get<picojson::array>();
        const picojson::array& savedRows = saved.get<picojson::array>();
        if (ownRows.empty()) {
            return true;
        }
        if (savedRows.empty()) {
            return false;
        }
        for (const picojson::value& row : savedRows) {
            if (!fits(row, ownRows.front())) {
                return false;
            }
        }
        return true;
    }
    if (own.is<picojson::object>()) {
        if (!saved.is<picojson::object>()) {
            return false;
        }
        const picojson::object& savedMembers = saved.get<picojson::object>();
        for (const auto& member : own.get<picojson::object>()) {
            const auto found = savedMembers.find(member.first);
            if (found == savedMembers.end() || !fits(found->second, member.second)) {
                return false;
            }
        }
        return true;
    }
    return false;
}

} // namespace

bool SavedDocuments::isDocumentName(const std::string& name)
{
    if (name.empty() || name.size() > kMaxNameLength) {
        return false;
    }
    for (char c : name) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) {
            return false;
        }
    }
    return true;
}

std::string SavedDocuments::endpointOf(const std::string& name)
{
    for (const NamedAnswer& answer : kAnswers) {
        if (name == answer.name) {
            return answer.endpoint;
        }
    }
    return std::string();
}

void SavedDocuments::store(const std::string& name, const std::string& json) { m_documents[name] = json; }

bool SavedDocuments::find(const std::string& name, std::string* json) const
{
    const auto found = m_documents.find(name);
    if (found == m_documents.end()) {
        return false;
    }
    *json = found->second;
    return true;
}

std::vector<std::string> SavedDocuments::names() const
{
    std::vector<std::string> result;
    for (const auto& document : m_documents) {
        result.push_back(document.first);
    }
    return result;
}

bool SavedDocuments::answerFor(const std::string& endpoint, const std::string& own, std::string* json) const
{
    for (const NamedAnswer& answer : kAnswers) {
        if (endpoint != answer.endpoint) {
            continue;
        }
        std::string text;
        if (!find(answer.name, &text)) {
            return false;
        }
        picojson::value saved;
        picojson::value ownValue;
        if (!picojson::parse(saved, text).empty() || !picojson::parse(ownValue, own).empty()
            || !fits(saved, ownValue)) {
            return false;
        }
        *json = text;
        return true;
    }
    return false;
}

} // namespace gameserver
