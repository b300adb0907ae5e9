#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <vector>

// The one table a benchmark run prints: each figure beside its floor, both
// measured in the same run, their ratio, and the target the figure is held
// to. Figures and floors are values by key (a benchmark's name, or a key a
// benchmark sets itself); a row whose values never came prints "n/a" and
// the reason it was given.
class FloorTable {
public:
    enum class Unit {
        Nanoseconds,
        Bytes,
        Factor,
        Count,
    };

    struct Row {
        std::string section;
        std::string label;
        std::string figure;
        // The key of the floor; empty for a figure that has none.
        std::string floor;
        Unit unit = Unit::Nanoseconds;
        // Targets: the ratio figure / floor at most maxRatio, the figure at
        // most maxFigure (in the row's unit); 0 sets none.
        double maxRatio = 0.0;
        double maxFigure = 0.0;
        // The ratio and its target as a share of the floor (percent), for
        // a floor that is a budget.
        bool share = false;
        // Why the row may have no values (printed when they are missing and
        // no benchmark said why).
        std::string missingReason;
    };

    static FloorTable* getInstance();

    // Rows print by section (in text order), each section in the order
    // added; returns true so that a benchmark file can add its rows in a
    // static initialiser.
    bool addRow(const Row& row);
    void setValue(const std::string& key, double value);
    // One repeat's value of key; a row whose figure has two or more prints
    // their least, median and largest beside the figure.
    void addRepeat(const std::string& key, double value);
    // Printed after the label of the rows whose figure is key, e.g. the
    // size of the text a benchmark made (so that no text is made before
    // the benchmarks run).
    void setDetail(const std::string& key, const std::string& detail);
    // A value that could not be measured, and why; a later setValue wins.
    void setMissing(const std::string& key, const std::string& reason);
    // key = numerator / denominator * scale, once both are there (applied
    // just before printing).
    bool addQuotient(const std::string& key, const std::string& numerator, const std::string& denominator,
                     double scale);
    // key = minuend - subtrahend, once both are there.
    bool addDifference(const std::string& key, const std::string& minuend, const std::string& subtrahend);

    // The table, one line per row, columns aligned.
    void print(std::FILE* out);

private:
    struct Quotient {
        std::string key;
        std::string numerator;
        std::string denominator;
        double scale;
        // numerator - denominator instead.
        bool difference = false;
    };

    bool find(const std::string& key, double* value) const;
    // "least / median / largest" of key's repeats, "-" for fewer than two.
    std::string spreadText(const std::string& key, Unit unit) const;
    std::string missingText(const Row& row, const std::string& key) const;

    std::vector<Row> m_rows;
    std::vector<Quotient> m_quotients;
    std::map<std::string, double> m_values;
    std::map<std::string, std::vector<double>> m_repeats;
    std::map<std::string, std::string> m_missing;
    std::map<std::string, std::string> m_details;
};
