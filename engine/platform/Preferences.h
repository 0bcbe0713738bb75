#pragma once
// The stored-preferences store: int, float and text values by key, kept as one small file in
// the data folder's prefs/ and rewritten atomically on every change.

#include <string>
#include <string_view>

namespace engine::Preferences {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0.0f);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
// Forgets the cached values so the next read loads the file of the current data folder.
void Reload();

}  // namespace engine::Preferences
