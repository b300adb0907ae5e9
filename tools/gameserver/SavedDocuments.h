#pragma once

#include <map>
#include <string>
#include <vector>

namespace gameserver {

// The documents a developer build posts to "kanvo_debug/appli_save" (form
// "key" = the document's name, "json_data" = the document), kept in memory
// so that they can be read back. A saved document whose name stands for an
// endpoint's answer ("queststory" for "newquest/story", ...) is served for
// that endpoint in place of the stand-in's own document when its shape fits
// (every key the own document has, at every level, and texts where it has
// texts); one that does not fit is kept for reading back only.
// Not thread-safe: the server holds it under its lock.
class SavedDocuments {
public:
    // A lower-case word of letters, digits and "_", at most 64 long.
    static bool isDocumentName(const std::string& name);
    // The endpoint whose answer the document has the shape of; "" for none.
    static std::string endpointOf(const std::string& name);

    // Replaces an earlier document of the same name.
    void store(const std::string& name, const std::string& json);
    bool find(const std::string& name, std::string* json) const;
    // Sorted.
    std::vector<std::string> names() const;
    // The saved document for endpoint when there is one that fits own (the
    // stand-in's document of the endpoint); false otherwise.
    bool answerFor(const std::string& endpoint, const std::string& own, std::string* json) const;

private:
    std::map<std::string, std::string> m_documents;
};

} // namespace gameserver
