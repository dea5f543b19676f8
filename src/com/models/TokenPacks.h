#pragma once

#include <array>

struct TokenPack
{
    const char *key;
    int tokens;
    const char *iosId;
    const char *androidId;
};

inline constexpr std::array<TokenPack, 6> tokenPacks{{
    {"50", 10, "com.vornacite.zeva.TOKENS10", "zeva_tokens_10"},
    {"300", 75, "com.vornacite.zeva.TOKENS75", "zeva_tokens_75"},
    {"700", 175, "com.vornacite.zeva.TOKENS175", "zeva_tokens_175"},
    {"1600", 400, "com.vornacite.zeva.TOKENS400", "zeva_tokens_400"},
    {"3500", 1100, "com.vornacite.zeva.TOKENS1100", "zeva_tokens_1100"},
    {"8000", 2500, "com.vornacite.zeva.TOKENS2500", "zeva_tokens_2500"},
}};
