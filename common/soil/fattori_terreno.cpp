#include "common/soil/fattori_terreno.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "runtime/math.h"
#include "runtime/value_text.h"

namespace dunor {

using rt::value_text;
namespace {

using rt::kPi;

double radianti(double gradi) { return gradi * kPi / 180.0; }

// A footing without a positive effective side has no bearing capacity to speak of: error 11 when
// the side that is 0 divides in the routine's formulas, error 5 otherwise.
void richiedi_lati_positivi(const char* routine, const FondazioneEfficace& f, bool divide_per_b) {
    const double b = f.B, l = f.L;
    if (b > 0 && l > 0) return;
    const bool divisione = l == 0 || (divide_per_b && b == 0);
    rt::raise(divisione ? rt::kDivisionByZero : rt::kInvalidCall,
              std::string(routine) + ": effective sides B' = " + value_text(b) + ", L' = " + value_text(l) +
                  " must both be positive");
}

void richiedi_nc(const char* routine, const FattoriPortanza& n) {
    if (n.Nc == 0)
        rt::raise(rt::kDivisionByZero,
                  std::string(routine) + ": Nc is 0 (bearing factors not computed for this soil)");
}

// A table of the program folder, read whole: the files are a few hundred bytes.
//   IrSqr.dat, IrStrip.dat   40-byte records: phi | psi at Ir 1, 2.5, 5, 10, 25, 50, 100, 250, 500
//   Icrit.dat                12-byte records: phi | Ir,crit strip | Ir,crit square
// Singles, little-endian; record n holds phi = 5 (n - 1) degrees.
class TabellaTerreno {
public:
    TabellaTerreno(std::filesystem::path file, std::size_t lunghezza_record, std::vector<char> dati)
        : file_(std::move(file)), lunghezza_record_(lunghezza_record), dati_(std::move(dati)) {}

    // The single at byte `offset` of record `record` (from 1).
    double valore(int record, std::size_t offset) const {
        const std::size_t inizio = (static_cast<std::size_t>(record) - 1) * lunghezza_record_;
        if (inizio + lunghezza_record_ > dati_.size())
            throw ErroreTabellaTerreno(rt::kPastEndOfFile,
                                       "soil table " + file_.string() + ": " +
                                           std::to_string(dati_.size()) + " bytes, record " +
                                           std::to_string(record) + " needs " +
                                           std::to_string(inizio + lunghezza_record_));
        std::uint32_t bits = 0;
        for (int k = 3; k >= 0; --k)
            bits = (bits << 8) | static_cast<unsigned char>(dati_[inizio + offset + k]);
        const float v = std::bit_cast<float>(bits);
        if (!std::isfinite(v))
            throw ErroreTabellaTerreno(rt::kTypeMismatch, "soil table " + file_.string() +
                                                              ": record " + std::to_string(record) +
                                                              " offset " + std::to_string(offset) +
                                                              " is not a number");
        return v;
    }

    std::size_t lunghezza_record() const { return lunghezza_record_; }

private:
    std::filesystem::path file_;
    std::size_t lunghezza_record_;
    std::vector<char> dati_;
};

// A table's file as it was read, kept open: fstat on it tells whether the file changed since
// (its size or time) or is no longer the one its name gives (removed or replaced: no link left)
// without resolving the name again, a small part of a read.
class FileLetto {
public:
    explicit FileLetto(const std::filesystem::path& file) : fd_(::open(file.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~FileLetto() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileLetto(const FileLetto&) = delete;
    FileLetto& operator=(const FileLetto&) = delete;

    bool aperto() const { return fd_ >= 0; }

    struct Stato {
        long long dimensione = -1, secondi = 0, nanosecondi = 0;
        bool operator==(const Stato&) const = default;
    };
    // The file's state; none once it is removed or replaced.
    std::optional<Stato> stato() const {
        struct ::stat s {};
        if (::fstat(fd_, &s) != 0 || s.st_nlink == 0) return std::nullopt;
        return Stato{static_cast<long long>(s.st_size), static_cast<long long>(s.st_mtim.tv_sec),
                     static_cast<long long>(s.st_mtim.tv_nsec)};
    }
    bool leggi(std::vector<char>& dati) const {
        dati.clear();
        char blocco[4096];
        for (off_t at = 0;;) {
            const ssize_t n = ::pread(fd_, blocco, sizeof blocco, at);
            if (n < 0) return false;
            if (n == 0) return true;
            dati.insert(dati.end(), blocco, blocco + n);
            at += n;
        }
    }

private:
    int fd_;
};

// The table `nome` of `cartella`, read from the disk once: a run looks the tables up at every
// bearing capacity. A file changed since it was read is read again, and one that is gone raises
// its error: never a table other than the file's own as it stands.
std::shared_ptr<const TabellaTerreno> tabella(const std::filesystem::path& cartella, const char* nome,
                                              std::size_t lunghezza_record) {
    struct Letta {
        std::filesystem::path cartella;
        std::string nome;
        std::size_t lunghezza_record;
        std::unique_ptr<FileLetto> file;
        FileLetto::Stato stato;
        std::shared_ptr<const TabellaTerreno> tabella;
    };
    static std::mutex guardia;
    static std::vector<Letta> lette;
    const std::lock_guard<std::mutex> chiave(guardia);
    for (auto it = lette.begin(); it != lette.end(); ++it) {
        if (it->nome != nome || it->cartella.native() != cartella.native()) continue;
        if (it->lunghezza_record == lunghezza_record && it->file->stato() == it->stato) return it->tabella;
        lette.erase(it);
        break;
    }
    const std::filesystem::path percorso = cartella / nome;
    auto file = std::make_unique<FileLetto>(percorso);
    if (!file->aperto())
        throw ErroreTabellaTerreno(rt::kFileNotFound, "soil table " + percorso.string() + ": cannot be opened");
    const std::optional<FileLetto::Stato> stato = file->stato();
    std::vector<char> dati;
    if (!stato || !file->leggi(dati))
        throw ErroreTabellaTerreno(rt::kDeviceIo, "soil table " + percorso.string() + ": read failed");
    auto t = std::make_shared<const TabellaTerreno>(percorso, lunghezza_record, std::move(dati));
    // Kept only when the file did not change while it was read; the tables of files removed
    // since (another folder's) let their files go.
    std::erase_if(lette, [](const Letta& l) { return !l.file->stato(); });
    if (file->stato() == stato) lette.push_back({cartella, nome, lunghezza_record, std::move(file), *stato, t});
    return t;
}

// The two rows of the tables around phi: phi is taken to the nearest whole degree (a half to
// the even one); the weight of the upper row is (phi mod 5) / 5.
struct RigheAngolo {
    int inferiore;  // record of 5 (phi div 5)
    double peso;    // of record inferiore + 1
};

RigheAngolo righe_angolo(double fi) {
    const int fi_intero = static_cast<int>(std::nearbyint(fi));  // round half to even
    return {fi_intero / 5 + 1, (fi_intero % 5) / 5.0};
}

// Between two rows, reading the upper only when it weighs: at 50 degrees there is no row 12.
template <class Leggi>
double tra_righe(const RigheAngolo& r, Leggi leggi) {
    const double basso = leggi(r.inferiore);
    if (r.peso == 0) return basso;
    return basso + r.peso * (leggi(r.inferiore + 1) - basso);
}

constexpr std::array<double, 9> kIndiciRigidezza{1, 2.5, 5, 10, 25, 50, 100, 250, 500};

// Linear between the two bracketing columns; Ir = 500 falls in [250, 500] and reads the last.
double tra_colonne(const TabellaTerreno& t, int record, double ir) {
    std::size_t k = 0;
    while (k + 2 < kIndiciRigidezza.size() && ir >= kIndiciRigidezza[k + 1]) ++k;
    const double a = kIndiciRigidezza[k], b = kIndiciRigidezza[k + 1];
    const double va = t.valore(record, 4 + 4 * k);
    const double vb = t.valore(record, 4 + 4 * (k + 1));
    return va + (ir - a) / (b - a) * (vb - va);
}

const char kNonEseguibile[] = "Il calcolo non può essere eseguito.\r\n";

FattoriDiInclinazione rifiuta(const char* motivo) {
    FattoriDiInclinazione r;
    r.esito = EsitoInclinazione::CaricoNonAmmesso;
    r.messaggio = std::string(kNonEseguibile) + motivo;
    r.Iq = r.Ic = r.Igamma = 0;
    return r;
}

}  // namespace

FattoriPortanza FattoriCapacitaPortante(double Fi) {
    if (!(Fi >= 0 && Fi < 90))
        rt::raise(rt::kInvalidCall, "FattoriCapacitaPortante: friction angle " + value_text(Fi) +
                                        " outside 0..90 degrees");
    // tan phi = 0: the limits of the three formulas as phi goes to 0.
    if (Fi == 0) return {1, 2 + kPi, 0};
    const double t = std::tan(radianti(Fi));
    const double t45 = std::tan(radianti(45 + Fi / 2));
    FattoriPortanza n;
    n.Nq = std::exp(kPi * t) * t45 * t45;
    n.Nc = (n.Nq - 1) / t;
    n.Ngamma = 2 * (n.Nq + 1) * t;
    return n;
}

FattoriDiForma FattoriForma(const FondazioneEfficace& f, const FattoriPortanza& n) {
    richiedi_lati_positivi("FattoriForma", f, false);
    richiedi_nc("FattoriForma", n);
    const double r = f.B / f.L;
    return {1 + r * std::tan(radianti(f.Fi)), 1 + r * (n.Nq / n.Nc), 1 - 0.4 * r};
}

double EsponenteInclinazione(const FondazioneEfficace& f, double theta) {
    richiedi_lati_positivi("EsponenteInclinazione", f, true);
    const double b = f.B, l = f.L;
    const double m_b = (2 + b / l) / (1 + b / l);
    const double m_l = (2 + l / b) / (1 + l / b);
    const double ct = std::cos(radianti(theta)), st = std::sin(radianti(theta));
    return m_l * ct * ct + m_b * st * st;
}

FattoriDiInclinazione FattoriInclinazione(const FondazioneEfficace& f, const FattoriPortanza& n,
                                          double H, double V, double theta) {
    const double fi = f.Fi, c = f.c;
    if (fi == 0 && c == 0) return {EsitoInclinazione::TerrenoSenzaResistenza, {}};
    const double m = EsponenteInclinazione(f, theta);

    // The direction is in m; a horizontal load pointing the other way reduces the bearing
    // capacity just as much.
    const double h = std::fabs(H);
    const double area = f.B * f.L;

    if (!(V > 0)) return rifiuta("Il carico verticale sulla fondazione non è positivo.");
    richiedi_nc("FattoriInclinazione", n);

    FattoriDiInclinazione r;
    if (fi == 0) {
        r.Iq = 1;
        r.Ic = 1 - m * h / (area * c * n.Nc);
        r.Igamma = 0;
        return r;
    }

    const double tan_fi = std::tan(radianti(fi));
    const double v = c == 0 ? V : V + area * c / tan_fi;
    if (h > v) return rifiuta("Il carico orizzontale supera il carico verticale sulla fondazione.");
    const double base = 1 - h / v;
    r.Iq = std::pow(base, m);
    r.Ic = r.Iq - (1 - r.Iq) / (n.Nc * tan_fi);
    r.Igamma = std::pow(base, m + 1);
    return r;
}

bool FattoreCompressibilita(double Fi, double Ir, double& risultato, std::string_view tipo,
                            const std::filesystem::path& cartella_programma) {
    if (!(Fi >= 0 && Fi <= 50) || !(Ir >= 1 && Ir <= 500)) return false;
    const char* nome = tipo == "Q" ? "IrSqr.dat" : tipo == "S" ? "IrStrip.dat" : nullptr;
    if (nome == nullptr) return false;

    const auto t = tabella(cartella_programma, nome, 40);
    risultato = tra_righe(righe_angolo(Fi), [&](int record) { return tra_colonne(*t, record, Ir); });
    return true;
}

bool LeggiIcrit(double Fi, std::string_view tipo, double& risultato,
                const std::filesystem::path& cartella_programma) {
    if (!(Fi >= 0 && Fi <= 50)) return false;
    const std::size_t offset = tipo == "S" ? 4 : tipo == "Q" ? 8 : 0;
    if (offset == 0) return false;

    const auto t = tabella(cartella_programma, "Icrit.dat", 12);
    risultato = tra_righe(righe_angolo(Fi), [&](int record) { return t->valore(record, offset); });
    return true;
}

}  // namespace dunor
