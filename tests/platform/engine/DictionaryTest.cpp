/*
 * Checks that a dictionary keeps keys in insertion order, finds them after any mix of sets and
 * removals, and survives a trip through a JSON file. The in-memory tests compare it with
 * written-out lists or with a plain vector of pairs given the same changes. The file tests write
 * into a temporary folder owned by the fixture, whose TearDown clears the autorelease pool even
 * when an ASSERT has left the test body early.
 */
#include "FileTestFolder.h"

#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/base/String.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

using eng::Dictionary;
using eng::String;

class DictionaryTest : public ::testing::Test {
protected:
    void TearDown() override { eng::AutoreleasePool::getInstance()->clear(); }
    FileTestFolder m_folder;
};

TEST_F(DictionaryTest, KeysKeepInsertionOrderAndAReplacedKeyKeepsItsPlace)
{
    Dictionary* dictionary = Dictionary::create();
    dictionary->setObject(String::create("1"), "zeta");
    dictionary->setObject(String::create("2"), "alpha");
    dictionary->setObject(String::create("3"), "mid");

    String* replaced = String::create("old");
    // This extra hold keeps the string alive after it is replaced, so its count can still be read.
    // Other holds are the same in both readings, which makes the difference the dictionary's own.
    replaced->retain();
    dictionary->setObject(replaced, "alpha");
    const unsigned int heldByDictionary = replaced->getReferenceCount();
    dictionary->setObject(String::create("new"), "alpha");
    EXPECT_EQ(replaced->getReferenceCount(), heldByDictionary - 1) << "the replaced value is released";
    replaced->release();

    EXPECT_EQ(dictionary->allKeys(), (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_EQ(dictionary->valueForKey("alpha")->getString(), "new");

    // Unlike a replacement, removing a key gives up its place: set again, zeta goes to the end.
    dictionary->removeObjectForKey("zeta");
    dictionary->setObject(String::create("4"), "zeta");
    EXPECT_EQ(dictionary->allKeys(), (std::vector<std::string>{"alpha", "mid", "zeta"}));
    EXPECT_EQ(dictionary->valueForKey("mid")->getString(), "3") << "lookups still right after a removal";
    EXPECT_EQ(dictionary->count(), 3);
}

// Lookups hold whatever order the keys come in, at every size: in ascending
// order (as JSON gives them), against it, shuffled, with repeats and removals.
// A plain list of pairs is the model.
TEST_F(DictionaryTest, LookupsAndOrderMatchAPlainListThroughSetsAndRemovals)
{
    // A step must share no factor with the number of keys, or some keys would repeat and others
    // never come up. With 9 keys and step 7 the order is 0, 7, 5, 3, 1, 8, 6, 4, 2.
    const struct {
        const char* name;
        int keys;
        int step; // key i is number (i * step) % keys: 1 = ascending
        bool descending;
        int removeEvery; // 0: none
    } cases[] = {
        {"ascending, small", 5, 1, false, 0},
        {"ascending, large", 300, 1, false, 0},
        {"descending", 300, 1, true, 0},
        {"shuffled, just over a scan", 9, 7, false, 0},
        {"shuffled, large", 1000, 389, false, 0},
        {"ascending with removals", 200, 1, false, 3},
        {"shuffled with removals", 200, 77, false, 4},
        {"removals down to a scan", 12, 5, false, 1},
    };
    for (const auto& c : cases) {
        Dictionary* dictionary = Dictionary::create();
        std::vector<std::pair<std::string, std::string>> model;
        // Makes the same change on both sides. In the model a known key gets its new value where
        // it stands and a new one is appended, which is the order the dictionary has to match.
        auto set = [&](const std::string& key, const std::string& value) {
            dictionary->setObject(String::create(value), key);
            for (auto& pair : model) {
                if (pair.first == key) {
                    pair.second = value;
                    return;
                }
            }
            model.emplace_back(key, value);
        };
        auto keyOf = [&](int i) {
            // Padding to four digits makes the order of the texts the order of the numbers:
            // unpadded, k10 would sort before k9. In the descending case i = 0 gives k0299.
            const int number = c.descending ? c.keys - 1 - i : (i * c.step) % c.keys;
            char key[16];
            std::snprintf(key, sizeof key, "k%04d", number);
            return std::string(key);
        };
        for (int i = 0; i < c.keys; ++i) {
            // Halfway, so that entries are already held when room is made: with 9 keys this is at
            // i = 4, after four of them, and all four must still be found.
            if (i == c.keys / 2) {
                dictionary->reserve(c.keys); // room only: nothing else changes
            }
            set(keyOf(i), "v" + std::to_string(i));
            // i / 2 is never above i, so the key has had its turn. At i = 10, keyOf(5) takes the
            // value again10.
            if (i % 5 == 0) {
                set(keyOf(i / 2), "again" + std::to_string(i)); // a key already there keeps its place
            }
            // With 12 keys and a removal every time, i / 3 runs 0, 0, 0, 1, 1, 1 and so on up to
            // 3. The second and third removal of a key find nothing and must change nothing; eight
            // keys are left at the end.
            if (c.removeEvery > 0 && i % c.removeEvery == 0) {
                const std::string gone = keyOf(i / 3);
                dictionary->removeObjectForKey(gone);
                for (auto pair = model.begin(); pair != model.end(); ++pair) {
                    if (pair->first == gone) {
                        model.erase(pair);
                        break;
                    }
                }
            }
        }
        std::vector<std::string> keys;
        for (const auto& pair : model) {
            keys.push_back(pair.first);
        }
        ASSERT_EQ(dictionary->allKeys(), keys) << c.name;
        ASSERT_EQ(dictionary->count(), static_cast<int>(model.size())) << c.name;
        for (const auto& pair : model) {
            EXPECT_EQ(dictionary->valueForKey(pair.first)->getString(), pair.second) << c.name << ": " << pair.first;
        }
        // Near misses for keys made of k and four digits: a bare prefix, k0000 with one more
        // character, and texts that sort before or after every key.
        for (const char* missing : {"", "k", "k00000", "a", "zzz", "k0000\x01"}) {
            EXPECT_EQ(dictionary->objectForKey(missing), nullptr) << c.name << ": " << missing;
        }
        // An emptied dictionary must be usable again, with nothing left of the old order or
        // lookups. b goes in before a so that sorted keys would show.
        dictionary->removeAllObjects();
        EXPECT_EQ(dictionary->count(), 0) << c.name;
        dictionary->setObject(String::create("x"), "b");
        dictionary->setObject(String::create("y"), "a");
        EXPECT_EQ(dictionary->allKeys(), (std::vector<std::string>{"b", "a"})) << c.name;
        EXPECT_EQ(dictionary->valueForKey("a")->getString(), "y") << c.name;
    }
}

TEST_F(DictionaryTest, ValueForKeyIsAnEmptyStringWhenMissingOrNotText)
{
    Dictionary* dictionary = Dictionary::create();
    dictionary->setObject(Dictionary::create(), "nested");
    for (const char* key : {"missing", "nested"}) {
        // The result can be used without a null check, but it does not tell a missing key from a
        // stored empty text; objectForKey does, by returning null.
        const String* value = dictionary->valueForKey(key);
        ASSERT_NE(value, nullptr) << key;
        EXPECT_EQ(value->getString(), "") << key;
    }
    EXPECT_EQ(dictionary->objectForKey("missing"), nullptr);
}

TEST_F(DictionaryTest, FileRoundTripKeepsOrderAndTextsAndSkipsNonTexts)
{
    Dictionary* dictionary = Dictionary::create();
    dictionary->setObject(String::create("ベルカリス"), "title");
    dictionary->setObject(String::create("a \"quoted\"\nline\\"), "escaped");
    // Left out of the file without making the write fail. Written as a nested object, it would
    // make the whole file read back as null, as BadFilesReadAsNull shows.
    dictionary->setObject(Dictionary::create(), "nested");
    dictionary->setObject(String::create(""), "empty");
    const std::string path = m_folder.writable() + "dictionary.json";
    ASSERT_TRUE(dictionary->writeToFile(path));
    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(path + ".tmp"));

    Dictionary* read = Dictionary::createWithContentsOfFile(path);
    ASSERT_NE(read, nullptr);
    // An empty text is still a text, so its key is kept while nested is gone.
    EXPECT_EQ(read->allKeys(), (std::vector<std::string>{"title", "escaped", "empty"}));
    EXPECT_EQ(read->valueForKey("title")->getString(), "ベルカリス");
    EXPECT_EQ(read->valueForKey("escaped")->getString(), "a \"quoted\"\nline\\");
}

TEST_F(DictionaryTest, ResourceNamesResolveThroughFileUtils)
{
    // The file lies under the resources folder but is asked for by its relative name. b stands
    // before a to show that the order of the file is kept, not sorted.
    FileTestFolder::put(m_folder.resources() + "conf/values.json", "{\"b\": \"2\", \"a\": \"1\"}");
    Dictionary* read = Dictionary::createWithContentsOfFile("conf/values.json");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->allKeys(), (std::vector<std::string>{"b", "a"}));
}

TEST_F(DictionaryTest, BadFilesReadAsNull)
{
    // One bad value rejects the whole file: in "number value" the entry for a is fine, yet the
    // result is null and not a dictionary with a alone. The binary text is given its length
    // because it holds zero bytes, at the first of which a plain literal would end.
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"not json", "this is not json"},
        {"empty file", ""},
        {"number value", "{\"a\": \"1\", \"b\": 2}"},
        {"nested object", "{\"a\": {\"b\": \"c\"}}"},
        {"null value", "{\"a\": null}"},
        {"array at top", "[\"a\", \"b\"]"},
        {"text at top", "\"a\""},
        {"truncated", "{\"a\": \"b\""},
        {"trailing junk", "{\"a\": \"b\"} {"},
        {"binary", std::string("\x89PNG\0\0\x01", 7)},
    };
    for (const auto& item : cases) {
        const std::string path = m_folder.writable() + "bad.json";
        FileTestFolder::put(path, item.content);
        EXPECT_EQ(Dictionary::createWithContentsOfFile(path), nullptr) << item.name;
    }
    EXPECT_EQ(Dictionary::createWithContentsOfFile(m_folder.writable() + "missing.json"), nullptr);
    EXPECT_EQ(Dictionary::createWithContentsOfFile(m_folder.writable()), nullptr) << "a folder";
}

TEST_F(DictionaryTest, WritingIntoAMissingFolderFailsAndLeavesNothing)
{
    Dictionary* dictionary = Dictionary::create();
    dictionary->setObject(String::create("v"), "k");
    // The missing folders are not made on the way; the caller learns of the failure from the
    // return value.
    EXPECT_FALSE(dictionary->writeToFile(m_folder.writable() + "no/such/folder/file.json"));
    EXPECT_FALSE(dictionary->writeToFile(m_folder.writable())) << "the path is a folder";
}

} // namespace
