#pragma once

#include <cstddef>
#include <string>

// Texts shaped like the game server's answers and requests, for the
// benchmarks: every scalar a JSON string, as the server writes them.
class AnswerTexts {
public:
    // The source tree (holds tools/gameserver/data and config/).
    static std::string sourceDir();
    // A quest master list of rows rows, compact, each row shaped like a row
    // of the stand-in's "newquest/quest" answer (about 400 bytes a row).
    static std::string questList(int rows);
    // A document of the game-server stand-in, as it is served ("" when
    // missing), e.g. "api/newquest/deck.json".
    static std::string serverDocument(const std::string& path);
    // A request's JSON object of texts (names, numbers as texts, Japanese
    // texts, signs that need percent-encoding) of about bytes bytes.
    static std::string requestJson(std::size_t bytes);
};
