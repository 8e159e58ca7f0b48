#pragma once

namespace orvalin::framework {

/// The languages that key texts and fonts. The numbers are stored in the text table.
enum class SystemLanguage {
    /// The German texts are kept under this value, and German devices are reported with it.
    Dutch = 9,
    English = 10,
    French = 14,
    /// Has no keyword and no texts: see Dutch.
    German = 15,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
    Thai = 36,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

}  // namespace orvalin::framework
