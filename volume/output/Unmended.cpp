#include "output/Volume.h"

namespace volume {

// One page and rule a line, so that a mended page takes its line away.
// clang-format off
const std::set<Unmended> unmended{
    {8, "game1", Rule::SymbolSpacing},
    {8, "game2", Rule::SymbolSpacing},
    {8, "game3", Rule::SymbolSpacing},
    {9, "game2", Rule::SymbolSpacing},
    {9, "game3", Rule::SymbolSpacing},
    {11, "game5", Rule::SymbolSpacing},
    {12, "game2", Rule::SymbolSpacing},
    {14, "game5", Rule::SymbolSpacing},
    {15, "game3", Rule::AcrossBoard},
    {17, "game3", Rule::SymbolSpacing},
    {17, "game5", Rule::SymbolSpacing},
    {18, "game1", Rule::AcrossBoard},
    {19, "game1", Rule::AcrossBoard},
    {20, "game1", Rule::SymbolSpacing},
    {20, "game2", Rule::SymbolSpacing},
    {20, "game3", Rule::SymbolSpacing},
    {20, "game6", Rule::SymbolSpacing},
    {21, "game5", Rule::AcrossBoard},
    {22, "game1", Rule::SymbolSpacing},
    {22, "game6", Rule::SymbolSpacing},
    {23, "baobao", Rule::SymbolSpacing},
    {23, "game1", Rule::SymbolSpacing},
    {23, "game5", Rule::SymbolSpacing},
    {23, "game6", Rule::SymbolSpacing},
    {23, "game8", Rule::SymbolSpacing},
    {24, "game2", Rule::AcrossBoard},
    {24, "game4", Rule::AcrossBoard},
    {25, "game1", Rule::AcrossBoard},
    {25, "game6", Rule::AcrossBoard},
    {26, "game2", Rule::AcrossBoard},
    {28, "game6", Rule::SymbolSpacing},
};
// clang-format on

}  // namespace volume
