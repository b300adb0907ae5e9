/*
 * Collects benchmark results under string keys and turns them into one aligned text table. Rows,
 * derived figures, values, repeats and reasons may arrive in whatever order, because they meet
 * only in print(). There the derived figures are worked out first, then the rows are sorted and
 * judged, and last the column widths are taken from the finished cells. Every caller shares the
 * instance from getInstance(), and nothing here locks it.
 */
#include "FloorTable.h"

#include <algorithm>
#include <cmath>

namespace {

// The pattern must take exactly one double. snprintf cuts a text that would not fit the 64 bytes
// instead of writing past them.
std::string format(const char* pattern, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// Times come in as nanoseconds and sizes as bytes; the unit shown is picked by size, so 50000 ns
// gives "50.00 µs" and 2500000 ns gives "2.50 ms".
std::string formatValue(double value, FloorTable::Unit unit)
{
    // A difference can be negative. Without this step each negative time would pass the first
    // limit below and print as plain ns, however large it is.
    if (value < 0.0) {
        return "-" + formatValue(-value, unit);
    }
    switch (unit) {
    case FloorTable::Unit::Nanoseconds:
        if (value < 1e3) {
            return format("%.1f ns", value);
        }
        if (value < 1e6) {
            return format("%.2f µs", value / 1e3);
        }
        if (value < 1e9) {
            return format("%.2f ms", value / 1e6);
        }
        return format("%.2f s", value / 1e9);
    case FloorTable::Unit::Bytes:
        return format("%.1f MiB", value / (1024.0 * 1024.0));
    case FloorTable::Unit::Factor:
        return format("%.2f×", value);
    case FloorTable::Unit::Count:
        return format("%.0f", value);
    }
    return std::string();
}

// Columns are aligned by characters on the terminal, not by bytes.
std::size_t displayWidth(const std::string& text)
{
    std::size_t width = 0;
    for (const char c : text) {
        // UTF-8 continuation bytes have the top bits 10 and are skipped, so "2.50×" counts 5
        // columns though it holds 6 bytes.
        if ((static_cast<unsigned char>(c) & 0xc0) != 0x80) {
            ++width;
        }
    }
    return width;
}

std::string padded(const std::string& text, std::size_t width)
{
    // The min keeps the unsigned subtraction from wrapping to a huge count when the text is wider
    // than the column.
    return text + std::string(width - std::min(width, displayWidth(text)), ' ');
}

} // namespace

FloorTable* FloorTable::getInstance()
{
    // Built on first use, so static initialisers of other source files can add rows whatever order
    // they run in.
    static FloorTable instance;
    return &instance;
}

bool FloorTable::addRow(const Row& row)
{
    m_rows.push_back(row);
    return true;
}

void FloorTable::setValue(const std::string& key, double value)
{
    m_values[key] = value;
    // Together with the check in setMissing this makes a value win over a reason, whichever of the
    // two came first.
    m_missing.erase(key);
}

// Repeats feed only the spread column; the figure itself still has to come through setValue.
void FloorTable::addRepeat(const std::string& key, double value) { m_repeats[key].push_back(value); }

void FloorTable::setDetail(const std::string& key, const std::string& detail)
{
    m_details[key] = detail;
}

void FloorTable::setMissing(const std::string& key, const std::string& reason)
{
    if (m_values.count(key) == 0) {
        m_missing[key] = reason;
    }
}

bool FloorTable::addQuotient(const std::string& key, const std::string& numerator, const std::string& denominator,
                             double scale)
{
    m_quotients.push_back({key, numerator, denominator, scale});
    return true;
}

bool FloorTable::addDifference(const std::string& key, const std::string& minuend, const std::string& subtrahend)
{
    // The scale of 1.0 is a filler, as print() does not apply a scale to a difference.
    m_quotients.push_back({key, minuend, subtrahend, 1.0, true});
    return true;
}

std::string FloorTable::spreadText(const std::string& key, Unit unit) const
{
    const auto found = m_repeats.find(key);
    if (found == m_repeats.end() || found->second.size() < 2) {
        return "-";
    }
    // Sorts a copy, so the stored repeats keep the order they were added in.
    std::vector<double> values = found->second;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // An even count takes the mean of the middle two: 1, 2, 3, 10 gives (2 + 3) / 2 = 2.5.
    const double median = values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
    return formatValue(values.front(), unit) + " / " + formatValue(median, unit) + " / " + formatValue(values.back(), unit);
}

// Leaves the caller's value untouched when the key is unknown, so callers set a default first.
bool FloorTable::find(const std::string& key, double* value) const
{
    const auto found = m_values.find(key);
    if (found == m_values.end()) {
        return false;
    }
    *value = found->second;
    return true;
}

std::string FloorTable::missingText(const Row& row, const std::string& key) const
{
    // A counter ("name#counter") is missing for the reason its benchmark gave.
    for (const std::string& name : {key, key.substr(0, key.find('#'))}) {
        const auto found = m_missing.find(name);
        if (found != m_missing.end()) {
            return found->second;
        }
    }
    // The row's own reason is used only when no benchmark gave one for the key or for its part
    // before '#'.
    return row.missingReason.empty() ? "not measured in this run" : row.missingReason;
}

void FloorTable::print(std::FILE* out)
{
    // Goes in the order added, so a derived figure can use the result of one added earlier, but
    // not of one added later.
    for (const Quotient& quotient : m_quotients) {
        double numerator = 0.0;
        double denominator = 0.0;
        if (find(quotient.numerator, &numerator) && find(quotient.denominator, &denominator)
            && (quotient.difference || denominator > 0.0)) {
            setValue(quotient.key, quotient.difference ? numerator - denominator
                                                       : numerator / denominator * quotient.scale);
        } else {
            // The derived key takes over the reason of its numerator if that is missing, otherwise
            // that of its denominator.
            setMissing(quotient.key, missingText(Row(), find(quotient.numerator, &numerator) ? quotient.denominator
                                                                                              : quotient.numerator));
        }
    }

    // Benchmark files add their rows in link order; sections keep theirs.
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [](const Row& a, const Row& b) { return a.section < b.section; });
    std::vector<std::vector<std::string>> lines;
    lines.push_back({"what", "figure", "min / median / max", "floor", "ratio", "target", "verdict"});
    std::vector<std::string> notes;
    std::string section;
    for (const Row& row : m_rows) {
        // Relies on the sort above having put the rows of a section together; otherwise its
        // heading would print more than once.
        if (row.section != section) {
            section = row.section;
            lines.push_back({section, "", "", "", "", "", ""});
        }
        const auto detail = m_details.find(row.figure);
        const std::string label = row.label + (detail != m_details.end() ? " (" + detail->second + ")" : "");
        std::vector<std::string> cells = {"  " + label, "", "", "", "", "", ""};
        double figure = 0.0;
        double floor = 0.0;
        const bool hasFigure = find(row.figure, &figure);
        // An empty floor key means the row has no floor and shows "-", while a named floor without
        // a value shows "n/a".
        const bool hasFloor = !row.floor.empty() && find(row.floor, &floor);
        cells[1] = hasFigure ? formatValue(figure, row.unit) : "n/a";
        cells[2] = hasFigure ? spreadText(row.figure, row.unit) : "-";
        if (!row.floor.empty()) {
            cells[3] = hasFloor ? formatValue(floor, row.unit) : "n/a";
        } else {
            cells[3] = "-";
        }
        // A floor of zero gives no ratio, which avoids the division.
        const bool hasRatio = hasFigure && hasFloor && floor > 0.0;
        const double ratio = hasRatio ? figure / floor : 0.0;
        // A figure of 30 against a floor of 120 shows as "25.0 %" in a share row and as "0.25×" in
        // others.
        cells[4] = !hasRatio ? "-" : row.share ? format("%.1f %%", ratio * 100.0) : format("%.2f×", ratio);

        std::string target;
        if (row.maxRatio > 0.0) {
            target = row.share ? "≤ " + format("%.0f %%", row.maxRatio * 100.0) + " of the floor"
                               : "ratio ≤ " + format("%.1f×", row.maxRatio);
        }
        // A row may have both targets, which are then joined by a comma, as in "ratio ≤ 2.0×, ≤
        // 50.00 µs".
        if (row.maxFigure > 0.0) {
            target += (target.empty() ? "" : ", ") + ("≤ " + formatValue(row.maxFigure, row.unit));
        }
        cells[5] = target.empty() ? "-" : target;

        // How many times its target a figure is.
        double times = 0.0;
        // Tells a row without a usable target ("-") from one that met it ("ok"), since times alone
        // can be 0 in both cases.
        bool judged = false;
        if (row.maxRatio > 0.0 && hasRatio) {
            times = std::max(times, ratio / row.maxRatio);
            judged = true;
        }
        if (row.maxFigure > 0.0 && hasFigure) {
            // The worse of the two targets decides: 1.2 times the ratio and 1.5 times the figure
            // give 1.5.
            times = std::max(times, figure / row.maxFigure);
            judged = true;
        }
        // Comes before the verdict, so a row whose named floor is missing gets a note even if its
        // maxFigure could be judged.
        if (!hasFigure || (!row.floor.empty() && !hasFloor)) {
            const std::string reason = missingText(row, hasFigure ? row.floor : row.figure);
            const auto known = std::find(notes.begin(), notes.end(), reason);
            if (known == notes.end()) {
                notes.push_back(reason);
            }
            // Rows with the same reason share one note. The number counts from 1 and has to match
            // the numbering in the loop that prints the notes.
            cells[6] = "n/a, note " + std::to_string(std::find(notes.begin(), notes.end(), reason) - notes.begin() + 1);
        } else if (!judged) {
            cells[6] = "-";
        } else if (times > 1.0) {
            // "17.5× over the goal"; never shown as the goal itself.
            const double shown = std::max(times, 1.01);
            // The raised value matters for something like 1.004, which would otherwise print as
            // "1.00×". From 10 up one decimal is enough.
            cells[6] = format(shown < 10.0 ? "%.2f× over the goal" : "%.1f× over the goal", shown);
        } else {
            cells[6] = "ok";
        }
        lines.push_back(cells);
    }

    // Seven is the number of cells in each line built above, headings included; a new column has
    // to be added in all of those places.
    std::vector<std::size_t> widths(7, 0);
    for (const auto& cells : lines) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            widths[i] = std::max(widths[i], displayWidth(cells[i]));
        }
    }
    for (std::size_t n = 0; n < lines.size(); ++n) {
        std::string text = "|";
        for (std::size_t i = 0; i < lines[n].size(); ++i) {
            text += " " + padded(lines[n][i], widths[i]) + " |";
        }
        std::fprintf(out, "%s\n", text.c_str());
        if (n == 0) {
            std::string rule = "|";
            for (const std::size_t width : widths) {
                // The extra 2 covers the space on either side of each cell.
                rule += std::string(width + 2, '-') + "|";
            }
            std::fprintf(out, "%s\n", rule.c_str());
        }
    }
    for (std::size_t i = 0; i < notes.size(); ++i) {
        std::fprintf(out, "note %zu: %s\n", i + 1, notes[i].c_str());
    }
    std::fflush(out);
}
