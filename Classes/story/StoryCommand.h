#pragma once

#include "story/StoryActionBase.h"

#include <cstddef>
#include <string>
#include <vector>

namespace velkaris {

class QuestStorySummary;
class StoryScene;

// One word of a story's rows ("func_name"), in the one table of them: the
// row kind it names, what a row of it makes (a resource list of the story,
// a command parsed from its setting text, or nothing) and how the story
// scene plays that command. A row's word is matched once, when the story is
// read; the scene finds the player by the command's kind.
class StoryCommand {
public:
    using ResourceList = std::vector<std::string> QuestStorySummary::*;
    // A new command holding its setting text (its init parses it).
    using Parser = StoryActionBase* (*)(std::string setting);
    using Player = void (StoryScene::*)(StoryActionBase* action);

    const char* word;
    StoryActionBase::FUNC_TYPE type;
    // The story's list a resource row replaces; null for the other words.
    ResourceList list;
    // Null: the row makes no command.
    Parser parse;
    // Null: the command plays nothing.
    Player play;
    // The next command plays at once after it; false: the story waits (a
    // talk for a tap, a wait for its end).
    bool goesOn;

    // The row of the word, matched exactly, case included; the row of kind
    // 0 for any other word.
    static const StoryCommand& find(const std::string& word);
    // The row of that kind; the row of kind 0 for a kind of no row.
    static const StoryCommand& of(int type);
    // How many rows there are: of(0) to of(count() - 1) are every row.
    static int count();

private:
    // By kind: a row's place is its kind.
    static const StoryCommand kCommands[];
    static const std::size_t kCount;
};

} // namespace velkaris
