#pragma once
// A saved report as another program reads it: LibreOffice (headless) turns it into a PDF. Every
// test that needs a PDF goes through here, so that no two starts of LibreOffice share anything
// and no two run at once, whatever ctest runs in parallel and however new the installation.
#include <filesystem>
#include <string>

namespace dunor::testing {

struct ConversionePdf {
    std::filesystem::path pdf;  // the PDF written; empty when there is none
    std::string uscita;         // what LibreOffice printed, and why no PDF came of it
    explicit operator bool() const { return !pdf.empty(); }
};

// Converts `documento` to `cartella`/<its stem>.pdf (a PDF left there before is removed first).
// LibreOffice starts on a profile and an extension cache of its own, made fresh in a temporary
// folder and removed afterwards, and the starts of every test program wait for each other on one
// lock: a first start prepares the installation's shared files, and parallel first starts failed.
ConversionePdf converti_in_pdf(const std::filesystem::path& documento, const std::filesystem::path& cartella);

}  // namespace dunor::testing
