/*
 * Lists the editing tools with their names, shortcut letters, texts and a function that makes each
 * one. EditingTools builds its tools from this list and finds them by name or position.
 */
#include "editor/core/tools/ToolTable.h"

#include "editor/core/tools/FillTool.h"
#include "editor/core/tools/PenTool.h"
#include "editor/core/tools/SelectTool.h"
#include "editor/core/tools/TwoEndsTool.h"

namespace {

// Gives each tool a plain function of the same type, which a constexpr table can hold.
template <class Tool>
std::unique_ptr<EditingTool> Make() {
    return std::make_unique<Tool>();
}

// Marks a text for the translators (lupdate reads these calls as it reads QT_TRANSLATE_NOOP);
// the window translates it when it shows it.
constexpr const char* ToolText(const char* /*context*/, const char* text) {
    return text;
}

// The order counts: EditingTools starts at index 0, so the first entry is the tool active at the
// start. Names must be unique, as Choose stops at the first match.
constexpr ToolEntry Tools[] = {
    {"pen", 'P', ToolText("EditingTools", "ペン"),
     ToolText("EditingTools", "押したまま動かすと、通ったマスを最初のマスと同じ種類に塗ります"),
     Make<PenTool>},
    {"line", 'L', ToolText("EditingTools", "直線"),
     ToolText("EditingTools", "押した所から離した所まで、まっすぐにマスを塗ります"),
     Make<LineTool>},
    {"rectangle", 'R', ToolText("EditingTools", "四角"),
     ToolText("EditingTools", "角から角まで壁で囲みます。Shift を押したままなら中も壁にします"),
     Make<RectangleTool>},
    {"fill", 'F', ToolText("EditingTools", "塗りつぶし"),
     ToolText("EditingTools",
              "クリックしたマスとつながった同じ種類のマスを、もう一方の種類にします"),
     Make<FillTool>},
    {"select", 'S', ToolText("EditingTools", "選択"),
     ToolText("EditingTools",
              "範囲を選びます。Ctrl+C でコピー、Ctrl+X で切り取り、Ctrl+V で貼り付け、Delete で"
              "壁にします"),
     Make<SelectTool>},
};

}  // namespace

// The span points at a static array, so it stays valid for the whole run.
std::span<const ToolEntry> ToolTable() {
    return Tools;
}
