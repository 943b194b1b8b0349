#include "tests/support/pdf_prova.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace dunor::testing {
namespace {

namespace fs = std::filesystem;

std::string leggi(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The machine-wide lock of the conversions, held while it lives.
class Turno {
public:
    Turno() {
        fd_ = ::open((fs::temp_directory_path() / "dunor-prova-soffice.lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666);
        if (fd_ >= 0) {
            while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
            }
        }
    }
    ~Turno() {
        if (fd_ >= 0) ::close(fd_);  // closing releases the lock
    }
    Turno(const Turno&) = delete;
    Turno& operator=(const Turno&) = delete;

private:
    int fd_ = -1;
};

}  // namespace

ConversionePdf converti_in_pdf(const fs::path& documento, const fs::path& cartella) {
    ConversionePdf esito;
    if (std::system("command -v soffice > /dev/null 2>&1") != 0) {
        esito.uscita = "LibreOffice (soffice) is not installed: scripts/packages.txt lists libreoffice-writer-nogui";
        return esito;
    }
    if (!fs::is_regular_file(documento)) {
        esito.uscita = "no document to convert: " + documento.string();
        return esito;
    }
    std::error_code ec;
    fs::create_directories(cartella, ec);
    const fs::path pdf = cartella / (documento.stem().string() + ".pdf");
    fs::remove(pdf, ec);
    std::string modello = (fs::temp_directory_path() / "dunor-soffice-XXXXXX").string();
    if (::mkdtemp(modello.data()) == nullptr) {
        esito.uscita = "no temporary folder for LibreOffice's profile";
        return esito;
    }
    const fs::path proprio = modello;
    const fs::path log = proprio / "soffice.txt";
    // The profile and the shared extension cache (by default in the installation, written on a
    // first start) are both this start's own.
    const std::string c = "timeout 120 soffice -env:UserInstallation=file://" + (proprio / "profilo").string() +
                          " -env:UNO_SHARED_PACKAGES_CACHE=file://" + (proprio / "estensioni").string() +
                          " --headless --convert-to pdf --outdir '" + cartella.string() + "' '" + documento.string() +
                          "' > '" + log.string() + "' 2>&1";
    int codice;
    std::string uscita;
    {
        Turno turno;
        codice = std::system(c.c_str());
        uscita = leggi(log);
        // On a loaded machine LibreOffice now and then exits 0 with "source file could not be
        // loaded" on a document it reads the next time: one more start, on the same profile.
        if (codice == 0 && !fs::is_regular_file(pdf)) {
            codice = std::system(c.c_str());
            uscita += "(again)\n" + leggi(log);
        }
    }
    fs::remove_all(proprio, ec);
    // LibreOffice may exit 0 without writing anything: the file must be there.
    if (codice != 0 || !fs::is_regular_file(pdf)) {
        esito.uscita = "soffice returned " + std::to_string(codice) + (fs::exists(pdf) ? "" : ", no " + pdf.string()) +
                       ":\n" + uscita;
        return esito;
    }
    esito.pdf = pdf;
    esito.uscita = uscita;
    return esito;
}

}  // namespace dunor::testing
