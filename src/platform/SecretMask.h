#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace platform {

/// Finds the secrets that a text holds, in every form in which a line may carry them: as they are, in another case,
/// JSON-escaped (`\/`, `\u002B`), percent-encoded, any of these nested up to three deep, broken by any space of
/// Unicode, line breaks, invisible characters, joiners or variation selectors, and in base64 (standard or URL-safe) at
/// any of the three alignments.
///
/// The text is matched in folded views: spaces, invisible characters, joiners and variation selectors dropped, letters
/// in lower case, and URL-safe base64's `-` and `_` read as `+` and `/`. There is one view of the text as it stands and
/// one after each round of decoding escapes, and every span found in any of them is hidden: a secret that follows a
/// backslash or a percent sign would otherwise lose its first letters to an escape that was never meant. Each byte of
/// a view remembers the span of the text it came from, so a match hides exactly the original characters. A secret is
/// kept as its own folded view and as the three runs of base64 characters that it alone decides at each alignment;
/// every run found is hidden, with the base64 character on each side that it shares with its neighbours. Runs are
/// found by their first kShortestSecret bytes and then by a hash of the whole, for each length that runs so beginning
/// have: a text is searched in time about in proportion to its length and the rounds of decoding, however many secrets
/// begin alike.
class SecretMask {
public:
    static constexpr size_t kShortestSecret = 6;

    /// Takes a secret; false if it is too short to be told from ordinary words. Taking one twice changes nothing.
    bool Add(std::string_view secret);
    /// What the secrets take in memory, near enough.
    size_t Bytes() const { return bytes; }

    /// The text with every secret that it holds replaced by `shown`.
    std::string Hidden(std::string_view text, std::string_view shown) const;
    /// Whether the text holds a secret in any of those forms.
    bool Holds(std::string_view text) const;

private:
    struct Pattern {
        std::uint32_t begin;
        std::uint32_t size;
        bool isBase64;
    };
    struct Match {
        size_t begin;
        size_t end;
    };

    void AddPattern(std::string_view folded, bool isBase64);
    std::vector<Match> MatchesIn(std::string_view view) const;
    /// The spans of the text that hold a secret, in no order; they may overlap.
    std::vector<Match> SpansIn(std::string_view text) const;

    std::unordered_set<std::string> secrets;
    std::string runs;
    std::vector<Pattern> patterns;
    /// The lengths of the runs that begin with the same kShortestSecret bytes.
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> lengthsByHead;
    /// The runs by their hash.
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> byHash;
    size_t bytes = 0;
};

}  // namespace platform
