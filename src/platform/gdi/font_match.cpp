/*
 * Turns a font request into a font file through fontconfig. match_font builds a pattern from the
 * request, lets the configuration complete it, has the installed faces sorted by closeness and
 * takes the first that meets the hard demands. The chosen face is then merged with the pattern,
 * and describe copies the result into plain strings and numbers that outlive the fontconfig
 * objects. The configuration must be loaded before any of this, which match_font sees to itself.
 */
#include "platform/gdi/font_match.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <mutex>

namespace gdi {
namespace {

struct pattern_deleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct font_set_deleter {
  void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
using pattern_ptr = std::unique_ptr<FcPattern, pattern_deleter>;
using font_set_ptr = std::unique_ptr<FcFontSet, font_set_deleter>;

const FcChar8* fc_text(const char* text) {
  return reinterpret_cast<const FcChar8*>(text);
}

constexpr const char* cyrillic_language = "ru";

pattern_ptr make_pattern(const font_request& request) {
  pattern_ptr pattern(FcPatternCreate());
  if (!request.family.empty()) {
    FcPatternAddString(pattern.get(), FC_FAMILY, fc_text(request.family.c_str()));
  }
  // fontconfig has its own weight scale, so the request's value is converted: 400 becomes 80, its
  // regular weight.
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, FcWeightFromOpenType(request.weight));
  FcPatternAddInteger(pattern.get(), FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  if (request.monospaced) {
    FcPatternAddInteger(pattern.get(), FC_SPACING, FC_MONO);
  }
  if (request.cyrillic) {
    FcPatternAddString(pattern.get(), FC_LANG, fc_text(cyrillic_language));
  }
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  return pattern;
}

bool is_scalable(FcPattern* font) {
  FcBool scalable = FcFalse;
  // A face that doesn't state the property counts as not scalable.
  return FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) == FcResultMatch && scalable;
}

bool is_monospaced(FcPattern* font) {
  int spacing = FC_PROPORTIONAL;
  return FcPatternGetInteger(font, FC_SPACING, 0, &spacing) == FcResultMatch && spacing == FC_MONO;
}

bool covers_cyrillic(FcPattern* font) {
  FcLangSet* languages = nullptr;
  // Only a different language fails; a match that differs just in territory still counts as
  // covering the script.
  return FcPatternGetLangSet(font, FC_LANG, 0, &languages) == FcResultMatch &&
         FcLangSetHasLang(languages, fc_text(cyrillic_language)) != FcLangDifferentLang;
}

bool fulfils(FcPattern* font, const font_request& request) {
  return is_scalable(font) && (!request.monospaced || is_monospaced(font)) &&
         (!request.cyrillic || covers_cyrillic(font));
}

// Spacing and script only weigh in fontconfig's ranking, so a proportional
// face can come first (a plain match of "Lucida Console" gives DejaVu Sans);
// here they are demanded.
FcPattern* best_candidate(FcFontSet& sorted, const font_request& request) {
  // The set is in rank order, so the first hit is the closest. For a monospaced request over a
  // proportional face, a bitmap monospaced face and a scalable monospaced one, this returns the
  // third. The pattern returned still belongs to the set and must not outlive it.
  for (int i = 0; i < sorted.nfont; ++i) {
    if (fulfils(sorted.fonts[i], request)) {
      return sorted.fonts[i];
    }
  }
  // Nothing met every demand: spacing and script are given up, but not scalability.
  for (int i = 0; i < sorted.nfont; ++i) {
    if (is_scalable(sorted.fonts[i])) {
      return sorted.fonts[i];
    }
  }
  return nullptr;
}

// Any of the face's family names counts, compared as fontconfig compares
// them: without regard to case.
bool has_family(FcPattern* font, const std::string& family) {
  FcChar8* name = nullptr;
  // A face can list several names; the lookup fails past the last one, which ends the loop.
  for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (FcStrCmpIgnoreCase(name, fc_text(family.c_str())) == 0) {
      return true;
    }
  }
  return false;
}

std::optional<font_match> describe(FcPattern* prepared) {
  FcChar8* file = nullptr;
  // Without a file there is nothing to open, so this is no match. The other properties are
  // optional and keep the defaults of font_match when absent.
  if (FcPatternGetString(prepared, FC_FILE, 0, &file) != FcResultMatch) {
    return std::nullopt;
  }
  font_match match;
  match.file = reinterpret_cast<const char*>(file);
  FcPatternGetInteger(prepared, FC_INDEX, 0, &match.index);
  FcChar8* family = nullptr;
  if (FcPatternGetString(prepared, FC_FAMILY, 0, &family) == FcResultMatch) {
    match.family = reinterpret_cast<const char*>(family);
  }
  FcBool embolden = FcFalse;
  match.embolden =
      FcPatternGetBool(prepared, FC_EMBOLDEN, 0, &embolden) == FcResultMatch && embolden;
  FcMatrix* matrix = nullptr;
  if (FcPatternGetMatrix(prepared, FC_MATRIX, 0, &matrix) == FcResultMatch) {
    match.transform = {matrix->xx, matrix->xy, matrix->yx, matrix->yy};
  }
  return match;
}

}  // namespace

namespace {

std::once_flag configuration_once;
bool configuration_loaded = false;

}  // namespace

bool load_font_configuration() {
  // Once: a match that comes while another thread loads it waits instead of loading it again.
  std::call_once(configuration_once, [] { configuration_loaded = FcInit() == FcTrue; });
  // A failed load is remembered too: later calls return false without trying again.
  return configuration_loaded;
}

std::optional<font_match> match_font(const font_request& request) {
  if (!load_font_configuration()) {
    return std::nullopt;
  }
  FcConfig* config = FcConfigGetCurrent();
  pattern_ptr pattern = make_pattern(request);
  // Both substitutions must precede the sort: the first applies the configuration's rules, such as
  // family aliases, and the second fills in values still unset.
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  // FcFalse keeps the list untrimmed. Trimming drops faces that add no new characters to those
  // ranked before them, which could remove the very monospaced face best_candidate looks for.
  font_set_ptr sorted(FcFontSort(config, pattern.get(), FcFalse, nullptr, &result));
  if (!sorted) {
    return std::nullopt;
  }
  FcPattern* chosen = best_candidate(*sorted, request);
  if (!chosen) {
    return std::nullopt;
  }
  // Yields a new pattern, owned here, that joins the face's properties with the request's and
  // applies the configuration's font rules; describe reads any emboldening and slant matrix from
  // it.
  pattern_ptr prepared(FcFontRenderPrepare(config, pattern.get(), chosen));
  std::optional<font_match> match = prepared ? describe(prepared.get()) : std::nullopt;
  if (match) {
    // Compared with the request's own family, since the pattern may hold aliases by now. Asking
    // for "Lucida Console" and getting DejaVu Sans Mono sets the flag; an empty family doesn't.
    match->substitute = !request.family.empty() && !has_family(chosen, request.family);
  }
  return match;
}

}  // namespace gdi
