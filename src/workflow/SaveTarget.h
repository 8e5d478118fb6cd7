#pragma once

#include "app/ModelFile.h"
#include "app/ModelFileName.h"

#include <string>
#include <string_view>

// One rule for every save action of the window (models, NEC-2 decks, pictures, manifests): the
// file's name, what may not be written, and the one question before a file is replaced.
namespace zentrel::workflow {

enum class SaveKind { Model, Deck, Picture, Manifest };

// The extension of a file of the kind, without its dot: "maa", "nec", "png", "csv".
std::string_view SaveExtension(SaveKind kind);

// The file a save writes for the name the user chose: the extension of its file-name part replaced by
// the kind's, added when it has none; a dot in the folder part is no extension.
std::string SaveFileName(std::string_view chosen, SaveKind kind);

// The question before a file is replaced, naming its file-name part.
std::string OverwriteQuestion(std::string_view namePart);

// Why a name cannot be saved under at all (no name before the extension); empty when it can.
std::string SaveNameRefusal(std::string_view fileName, SaveKind kind);

enum class SaveVerdict {
  Write,    // write `file`
  Refused,  // the target cannot take a file: `refusal` says why (the name, or the reason of `error`)
  Declined, // the question was answered no: the user's own choice, nothing to report
  NoFolder, // the model's folder does not exist and could not be made
};

struct TSaveDecision {
  SaveVerdict verdict = SaveVerdict::Declined;
  std::string file;    // the name the rule made of the chosen one
  std::string refusal; // with Refused: a refused name's text, empty when `error` holds the reason
  app::TSaveError error;
};

// The save rule: the name made by SaveFileName; a name without a name before its extension refused; a
// target that cannot take a file (a folder, a read-only file, a device other than a character device)
// refused with its reason before anything is asked; an existing file replaced only after the question
// (confirm is asked with its file-name part). A model's folder that does not exist is made, one level
// deep, as the model file field names it.
TSaveDecision DecideSave(std::string_view chosen, SaveKind kind, const app::TConfirmOverwrite& confirm);

} // namespace zentrel::workflow
