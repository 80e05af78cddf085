#pragma once

namespace engine {

enum class Language { Chinese, Other };

/// The language that the device's messages are in.
Language deviceLanguage();

} // namespace engine
