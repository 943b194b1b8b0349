#include "modules/slab_opening/reinforcement/foro_file_armatura.h"

#include <cmath>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "runtime/errors.h"
#include "runtime/files.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

constexpr std::string_view kCA = "CA", kAcciaio = "ACCIAIO";

std::vector<std::string> Parole(std::string_view riga) {
    std::vector<std::string> v;
    std::string p;
    for (const char ch : riga) {
        if (ch == ' ' || ch == '\t') {
            if (!p.empty()) v.push_back(std::move(p)), p.clear();
        } else {
            p += ch;
        }
    }
    if (!p.empty()) v.push_back(std::move(p));
    return v;
}

std::optional<int> Intero(std::string_view t) {
    auto v = rt::try_number(rt::trim(t), '.');
    if (!v || *v != std::floor(*v) || std::abs(*v) > 1e9) return std::nullopt;
    return static_cast<int>(*v);
}

// The material line, "" when the line is none (an older file).
std::string Materiale(const std::string& riga) {
    const auto p = Parole(riga);
    if (p.empty()) return "";
    if (p[0] == kCA || p[0] == kAcciaio) return p[0];
    return "";
}

bool Superiore(int gruppo) { return gruppo % 2 == 0; }  // groups 0, 2, 4, 6: top bars

// The layers of the bars in use from their kinds, as a run lays them out: false when the rows
// do not make the eight layers in order.
bool Riconta(const StatoArmature& a, ConteggiFerriForo& c) {
    c = {};
    if (a.NumFerri == 0) return true;
    std::string prima;
    int g = -1;
    for (int i = 1; i <= a.NumFerri; ++i) {
        const std::string k = rt::trim(a.Ferri.TipoFerro(i));
        if (k != "dir_sup" && k != "dir_inf") return false;
        if (k != prima) ++g;
        if (g > 7 || (k == "dir_sup") != Superiore(g)) return false;
        ++c[static_cast<std::size_t>(g)];
        prima = k;
    }
    return g == 7;
}

// The counts read against the rows: their total and each row's kind in its layer.
bool Concordano(const StatoArmature& a, const ConteggiFerriForo& c) {
    int i = 0;
    for (std::size_t g = 0; g < c.size(); ++g) {
        if (c[g] < 0) return false;
        for (int n = 0; n < c[g]; ++n) {
            if (++i > a.NumFerri) return false;
            const std::string k = rt::trim(a.Ferri.TipoFerro(i));
            if (k != "dir_sup" && k != "dir_inf") return false;
            if ((k == "dir_sup") != Superiore(static_cast<int>(g))) return false;
        }
    }
    return i == a.NumFerri;
}

bool SoloRigheVuote(rt::TextFileReader& f) {
    while (!f.at_end())
        if (!rt::trim(f.read_line()).empty()) return false;
    return true;
}

}  // namespace

FormatoArmature FormatoArmaturaForo() { return FormatoArmatureConStaffe(&FerriLongTab::RiservaFerro2); }

void SalvaConfigFerri(rt::TextFileWriter& f, bool acciaio, const ConteggiFerriForo& conteggi,
                      const ProfiliForo& profili) {
    if (acciaio) {
        f.write_line(kInizioFerri);
        f.write_line(kAcciaio);
        for (const int p : profili) f.write_number(p);
        return;
    }
    FormatoArmature formato = FormatoArmaturaForo();
    formato.scrivi_testa = [&](rt::TextFileWriter& w) {
        std::string riga(kCA);
        for (const int n : conteggi) riga += " " + std::to_string(n);
        w.write_line(riga);
    };
    ScriviCorpoArmature(f, formato);
}

EsitoArmaturaForo CaricaArmaturaForo(const std::filesystem::path& file, bool acciaio) {
    EsitoArmaturaForo e;
    std::error_code ec;
    const auto non_trovata = [&] {
        e.messaggio = std::string(kArmaturaNonTrovata);
        return e;
    };
    const auto rifiuta = [&](std::string_view m) {
        e.messaggio = std::string(m);
        return e;
    };
    rt::remove_stale_temporaries(file);  // as CaricaFileArmature does
    if (!std::filesystem::is_regular_file(file, ec)) return non_trovata();
    try {
        rt::TextFileReader f(file);
        if (f.at_end()) return non_trovata();
        f.read_line();  // the version is not compared
        if (f.at_end() || rt::trim(f.read_line()) != kNomeFinestraForo) return non_trovata();
        std::size_t fe = 0;
        for (;;) {
            if (f.at_end()) return e;  // no body: nothing changes, nothing said
            fe = f.lines_read();
            if (rt::trim(f.read_line()) == kInizioFerri) break;
        }
        const std::size_t dopo_fe = f.lines_read();
        const std::string testa = f.at_end() ? std::string() : f.read_line();
        const std::string materiale = Materiale(testa);
        if (acciaio) {
            if (materiale == kCA) return rifiuta(kArmaturaPerCA);
            if (materiale.empty()) f.back_to(dopo_fe);  // an older file: the indexes follow "*Fe*"
            ProfiliForo p{};
            for (int& x : p) {
                if (f.at_end()) return rifiuta(kArmaturaForoNonValida);
                const auto v = Intero(f.read_line());
                if (!v || *v < 0 || *v >= kNumeroProfiliForo) return rifiuta(kArmaturaForoNonValida);
                x = *v;
            }
            if (!SoloRigheVuote(f)) return rifiuta(kArmaturaForoNonValida);
            e.caricato = true;
            e.profili = p;
            return e;
        }
        if (materiale == kAcciaio) return rifiuta(kArmaturaPerAcciaio);
        std::optional<ConteggiFerriForo> letti;
        if (materiale == kCA) {
            const auto p = Parole(testa);
            if (p.size() != 9) return rifiuta(kArmaturaForoNonValida);
            ConteggiFerriForo c{};
            for (std::size_t g = 0; g < 8; ++g) {
                const auto v = Intero(p[g + 1]);
                if (!v || *v < 0) return rifiuta(kArmaturaForoNonValida);
                c[g] = *v;
            }
            letti = c;
        }
        // The shared reader reads into copies and changes the tables only on a whole body; the
        // checks after it put the tables back as they were.
        const StatoArmature prima = Armature;
        FormatoArmature formato = FormatoArmaturaForo();
        formato.leggi_testa = [&](rt::TextFileReader& r) {
            if (letti) r.read_line();
        };
        f.back_to(fe);
        const auto corpo = LeggiCorpoArmature(f, formato);
        if (!corpo.ok) return rifiuta(corpo.messaggio);
        ConteggiFerriForo c{};
        const bool buoni = letti ? Concordano(Armature, *letti) : Riconta(Armature, c);
        if (!buoni || !SoloRigheVuote(f)) {
            Armature = prima;
            return rifiuta(kArmaturaForoNonValida);
        }
        e.caricato = true;
        e.conteggi = letti ? *letti : c;
        return e;
    } catch (const rt::Error& x) {
        e.messaggio = "Impossibile leggere il file delle armature (errore " + std::to_string(x.number()) + ": " +
                      std::string(x.description()) + ").";
        return e;
    }
}

}  // namespace dunor
