#pragma once

#include <span>
#include <string_view>

namespace brevola {

// One category's sentences, in the order they are listed and written.
struct CategorySentences {
    std::string_view category;
    std::span<const std::string_view> sentences;
};

// The starter set written into a new database: twelve categories, 1014 sentences.
std::span<const CategorySentences> starterSet();

// The library catalogue the user adds from: twelve categories of fifteen sentences.
std::span<const CategorySentences> libraryCatalogue();

} // namespace brevola
