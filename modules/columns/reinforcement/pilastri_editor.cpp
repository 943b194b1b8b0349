#include "modules/columns/reinforcement/pilastri_editor.h"

#include "modules/columns/reinforcement/pilastri_aggiorna_valori.h"
#include "runtime/text.h"

#include <algorithm>
#include <cstddef>

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

// How far a copy stands to the right of its original [cm].
constexpr double kScostamentoCopia = 150;

// Row `sel` of the `n` rows of table `t` copied into the slot after it, the rows after it one
// slot up, every slot keeping its own position number (`posizione`) and a new last slot taking
// the next; `scosta` moves the copy's abscissae. The count one more, the index 0; a full table
// changes nothing and says so.
template <class Tabella, class Posizione, class Scosta>
EsitoEditorPilastri duplica_riga(Tabella& t, int& n, int& sel, Posizione posizione, Scosta scosta) {
    const int i = sel;
    if (i < 1 || i > n) return {};
    if (n >= t.Capacita()) return {false, kTabellaPienaPilastri};
    for (int k = n + 1; k > i; --k) {
        t.CopiaRiga(k - 1, k);
        posizione(k) = k;
    }
    scosta(i + 1);
    n += 1;
    sel = 0;
    return {true, {}};
}

}  // namespace

int BloccoCentralePiano(const StatoArmature& a, const TelaioPilastri& t, int i) {
    if (i < 1 || i > t.NumPiani || u(i) >= t.Piede.size()) return 0;
    const double meta = t.Piede[u(i)] + t.Altezza(i) / 2;
    int blocco = 0;
    for (int j = 1; j <= a.NumStaffe; ++j) {
        const double y1 = std::min(a.Staffe.YVerticeBlocco(j, 1), a.Staffe.YVerticeBlocco(j, 2));
        const double y2 = std::max(a.Staffe.YVerticeBlocco(j, 1), a.Staffe.YVerticeBlocco(j, 2));
        if (y1 < meta && y2 > meta) blocco = j;
    }
    return blocco;
}

std::string MessaggioStaffeCentrali(const StatoArmature& a, const TelaioPilastri& t, int n) {
    if (n < 1 || n > t.NumPiani || u(n) >= t.Piede.size() || BloccoCentralePiano(a, t, n) > 0) return {};
    return "Livello " + std::to_string(n) + " senza staffe nella zona centrale.";
}

EsitoEditorPilastri EliminaSelPilastri(StatoArmature& a, const TelaioPilastri& t) {
    if (a.TipoSelezione == "Long") {
        const int i = a.FerroSel;
        if (i < 1 || i > a.NumFerri) return {};
        auto& f = a.Ferri;
        int stessa_quota = 0;
        for (int k = 1; k <= a.NumFerri; ++k)
            if (f.YVertice(k, 1) == f.YVertice(i, 1)) ++stessa_quota;
        if (stessa_quota <= 1) return {};
        for (int k = i; k < a.NumFerri; ++k) {
            f.CopiaRiga(k + 1, k);
            f.NumPosizione(k) = k;
        }
        a.NumFerri = std::max(a.NumFerri - 1, 0);
        a.FerroSel = 0;
        return {true, {}};
    }
    if (a.TipoSelezione == "Staf") {
        const int j = a.StaffaSel;
        if (a.NumStaffe < 1 || j < 1 || j > a.NumStaffe) return {};
        auto& s = a.Staffe;
        const int piano = PianoBlocco(t, s, j);
        for (int k = j; k < a.NumStaffe; ++k) {
            s.CopiaRiga(k + 1, k);
            s.NumPosizioneBlocco(k) = k;
        }
        a.NumStaffe = std::max(a.NumStaffe - 1, 0);
        a.StaffaSel = 0;
        return {true, MessaggioStaffeCentrali(a, t, piano)};
    }
    return {};
}

EsitoEditorPilastri DuplicaSelPilastri(StatoArmature& a) {
    auto& f = a.Ferri;
    auto& s = a.Staffe;
    if (a.TipoSelezione == "Long")
        return duplica_riga(f, a.NumFerri, a.FerroSel, [&f](int k) -> auto& { return f.NumPosizione(k); }, [&f](int k) {
            for (int v = 1; v <= f.VerticiMax(); ++v) f.XVertice(k, v) += kScostamentoCopia;
            f.XEtichettaFi(k) += kScostamentoCopia;
            f.XEtichettaPos(k) += kScostamentoCopia;
        });
    if (a.TipoSelezione == "Staf")
        return duplica_riga(s, a.NumStaffe, a.StaffaSel, [&s](int k) -> auto& { return s.NumPosizioneBlocco(k); },
                            [&s](int k) {
                                for (int v = 1; v <= 4; ++v) s.XVerticeBlocco(k, v) += kScostamentoCopia;
                                s.XEtichettaBlocco(k) += kScostamentoCopia;
                                s.XEtichettaPosBlocco(k) += kScostamentoCopia;
                            });
    return {};
}

ContestoEditorMouse ContestoEditor(StatoArmature& a, EditorPilastri& e, const TelaioPilastri& t) {
    ContestoEditorMouse c;
    c.XCursore = &e.XCursore;
    c.YCursore = &e.YCursore;
    c.CampataCorrente = &e.TrattoCorrente;
    c.XA = &e.XA;
    c.L = &e.L;
    c.aggiorna = [&a](const std::string& tipo, int riga) {
        const bool blocco = a.TipoSelezione == "Staf" || a.TipoSelezione == "LabStaf" || a.TipoSelezione == "LabStPos";
        if (blocco ? riga >= 1 && riga <= a.NumStaffe : riga >= 1 && riga <= a.NumFerri) AggiornaValoriPilastri(tipo, riga);
    };
    c.elimina = [&a, &e, &t] {
        const EsitoEditorPilastri r = EliminaSelPilastri(a, t);
        e.Messaggio = r.messaggio;
        return r.cambiato;
    };
    c.blocchi_verticali = true;
    return c;
}

}  // namespace dunor
