#pragma once

#include <cstddef>
#include <vector>

namespace velkaris {

// Frees the battle log objects of one battle at once. Summaries hold their
// records by raw pointer and free none of them, and the scripts may hold any
// summary until their state is closed, while the battle's chain results are
// still read after that (the skill chain screen). So every summary and
// record that the bridge or a script creates is kept here, and all of them
// go together when the next battle's script state opens (or on releaseAll).
// Nobody else deletes them.
class BattleLogKeeper {
public:
    static BattleLogKeeper* getInstance();

    // Keeps the object for the current battle; null is ignored. The same
    // object must not be given twice.
    template <typename T>
    T* keep(T* object)
    {
        if (object != nullptr) {
            m_objects.push_back(Kept{object, &destroy<T>});
        }
        return object;
    }

    // Deletes everything kept, in the order it was kept.
    void releaseAll();
    std::size_t getKeptCount() const { return m_objects.size(); }

private:
    struct Kept {
        void* object;
        void (*destroy)(void*);
    };

    BattleLogKeeper() = default;
    template <typename T>
    static void destroy(void* object)
    {
        delete static_cast<T*>(object);
    }

    std::vector<Kept> m_objects;
};

} // namespace velkaris
