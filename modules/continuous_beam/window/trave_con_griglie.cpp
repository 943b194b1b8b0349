// The six input grids: layout, fill, reading back, the cell editor, the page buttons (apply,
// copy, paste, clear, undo), the tab switch, the current cell's help and the code list.
#include <algorithm>

#include "common/comandi.h"
#include "common/griglia.h"
#include "common/stato_appunti.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/util/numeri_input.h"
#include "modules/continuous_beam/window/trave_con.h"
#include "modules/continuous_beam/analysis/trave_con_file.h"
#include "modules/continuous_beam/analysis/trave_con_input.h"
#include "platform/ui/services.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

constexpr platform::Color kColoreCellaCorrente = platform::RGB(192, 192, 255);

int massimo(const std::vector<int>& v) {
    int m = 0;
    for (int x : v) m = std::max(m, x);
    return m;
}

// The value columns of a page (those the editor, the snapshot and the clear reach).
int colonne_valori(int p) {
    switch (p) {
        case 0: return 7;
        case 1: return 2;
        case 2: return 3;
        case 3: return 4;
        default: return 2;
    }
}

// While the list and the check box are set from the cell they describe, their Click is no choice.
struct MostraCella {
    bool& f;
    explicit MostraCella(bool& b) : f(b) { f = true; }
    ~MostraCella() { f = false; }
    MostraCella(const MostraCella&) = delete;
    MostraCella& operator=(const MostraCella&) = delete;
};


}  // namespace

bool TraveCon::colonna_codice(int p, int c) const {
    if (Metodo.MetodoCalcolo != 1) return false;
    return (p == 3 && c == 5) || ((p == 4 || p == 5) && c == 3);
}

bool TraveCon::colonna_favorevole(int p, int c) const {
    if (Metodo.MetodoCalcolo != 1) return false;
    return (p == 3 && c == 6) || ((p == 4 || p == 5) && c == 4);
}

std::string TraveCon::testo_unita(int p, int k) const { return UniMisGriglia[p][k]; }

void TraveCon::SettaggioGriglia(int p) {
    GrigliaFerma ferma;
    auto& g = GridTraCon[p];
    const DatiTrave& d = dati_;
    const int n = d.NumCampate;
    const bool sl = Metodo.MetodoCalcolo == 1;
    const auto u = [this, p](int k) { return testo_unita(p, k); };
    std::vector<std::string> etichette{""};
    std::vector<int> campate{-1}, carichi{0};
    std::vector<std::string> intestazioni;
    std::vector<double> larghezze;
    switch (p) {
        case 0:
            for (int i = 0; i <= n + 1; ++i) {
                etichette.push_back(i == 0 ? "sb. sx" : (i == n + 1 ? "sb. dx" : std::to_string(i)));
                campate.push_back(i);
                carichi.push_back(0);
            }
            intestazioni = {"Camp. n.",
                            "Luce\r" + u(1),
                            "Peso perm. G1\r" + u(2),
                            "Peso perm. G2\r" + u(2),
                            "Base Anima\r" + u(3),
                            "Base Maggiore " + u(4),
                            "Altezza Ala\r" + u(5),
                            "Altezza Totale\r" + u(6)};
            larghezze.assign(8, n < 8 ? 885 : 855);
            larghezze[0] = n < 8 ? 795 : 750;
            break;
        case 1:
            for (int i = 1; i <= n + 1; ++i) {
                etichette.push_back(std::to_string(i));
                campate.push_back(i);
                carichi.push_back(0);
            }
            intestazioni = {"Appoggio\rn.", "Denominazione", "Larghezza\rAppoggio\r" + u(2)};
            larghezze.assign(3, n < 9 ? 2330 : 2250);
            break;
        case 2:
            for (int i = 0; i <= n + 1; ++i)
                if (d.LuceCampata[i] > 0) {
                    etichette.push_back(i == 0 ? "sbalzo sin." : (i == n + 1 ? "sbalzo des." : std::to_string(i)));
                    campate.push_back(i);
                    carichi.push_back(0);
                }
            intestazioni = {"Campata\rn.", "Carichi\rDistribuiti", "Carichi\rConcentrati", "Coppie"};
            larghezze.assign(4, campate.size() - 1 < 10 ? 1750 : 1680);
            larghezze[0] = 1710;
            break;
        default: {
            const std::vector<int>& conta = p == 3 ? d.NumCarDistr : (p == 4 ? d.NumForzeConc : d.NumCoppie);
            for (int i = 0; i <= n + 1; ++i) {
                if (!(d.LuceCampata[i] > 0)) continue;
                for (int j = 1; j <= conta[i]; ++j) {
                    std::string e;
                    if (i == 0)
                        e = "Sb.sin      " + std::to_string(j) + "    ";
                    else if (i == n + 1)
                        e = "Sb.des     " + std::to_string(j) + "    ";
                    else
                        e = std::to_string(i) + "         " + std::to_string(j);
                    etichette.push_back(e);
                    campate.push_back(i);
                    carichi.push_back(j);
                }
            }
            const bool molte = campate.size() - 1 >= 10;
            const std::string intest0 = "Camp.  Carico\rn.        n.";
            if (p == 3) {
                intestazioni = {intest0, "Carico Iniziale\r" + u(1), "Carico Finale\r" + u(2),
                                "Distanza da Sinistra\r" + u(3), "Ampiezza\r" + u(4)};
                if (sl) {
                    intestazioni.push_back("Codice\rCarico");
                    intestazioni.push_back("Favorevole alle verifiche");
                    larghezze.assign(7, molte ? 930 : 985);
                    larghezze[5] = 690;
                    larghezze[6] = 1005;
                } else {
                    larghezze.assign(5, molte ? 1350 : 1405);
                }
                larghezze[0] = 1320;
            } else {
                const std::string nome = p == 4 ? "Forza" : "Coppia";
                intestazioni = {intest0, nome + "\r" + u(1), "Distanza da Sinistra\r" + u(2)};
                if (sl) {
                    intestazioni.push_back("Codice\r" + nome);
                    intestazioni.push_back("Favorevole alle verifiche");
                    larghezze.assign(5, molte ? 1450 : 1575);
                    larghezze[3] = 690;
                    larghezze[4] = 1035;
                } else {
                    larghezze.assign(3, molte ? 2310 : 2430);
                }
                larghezze[0] = 2100;
            }
        }
    }
    // A page without rows keeps one empty row: the grid always has a cell below its header.
    const int righe_dati = static_cast<int>(campate.size()) - 1;
    const int colonne = static_cast<int>(intestazioni.size());
    if (g.Row() > std::max(righe_dati, 1)) g.SetRow(1);
    if (g.Col() >= colonne) g.SetCol(1);
    g.SetRows(std::max(righe_dati, 1) + 1);
    g.SetCols(colonne);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    for (int c = 0; c < colonne; ++c) {
        g.SetColWidth(c, larghezze[c]);
        g.SetColAlignment(c, platform::flexAlignCenterCenter);
        g.SetTextMatrix(0, c, intestazioni[c]);
    }
    g.SetRowHeight(0, 820);
    for (int r = 1; r < g.Rows(); ++r) {
        g.SetRowHeight(r, 290);
        g.SetTextMatrix(r, 0, r <= righe_dati ? etichette[r] : "");
    }
    if (righe_dati == 0) {
        campate.push_back(-1);
        carichi.push_back(0);
    }
    CampataRiga[p] = std::move(campate);
    NumCaricoRiga[p] = std::move(carichi);
}

void TraveCon::AggiornaGriglia(int p) {
    GrigliaFerma ferma;
    auto& g = GridTraCon[p];
    const DatiTrave& d = dati_;
    const int n = d.NumCampate;
    const bool sl = Metodo.MetodoCalcolo == 1;
    for (int r = 1; r < g.Rows(); ++r) {
        const int i = CampataRiga[p][r], j = NumCaricoRiga[p][r];
        if (i < 0 || i > n + 1) continue;
        const auto metti = [&](int c, const std::string& t) { g.SetTextMatrix(r, c, t); };
        switch (p) {
            case 0: {
                const double v[7] = {d.LuceCampata[i], d.CaricoG1[i],     d.CaricoG2[i],    d.BaseAnima[i],
                                     d.BaseMaggiore[i], d.AltezzaAla[i], d.AltezzaTotale[i]};
                for (int c = 1; c <= 7; ++c) metti(c, TestoCella(v[c - 1]));
                break;
            }
            case 1:
                metti(1, d.NomeAppoggio[i]);
                metti(2, TestoCella(d.LarghezzaAppoggio[i]));
                break;
            case 2: {
                const int v[3] = {d.NumCarDistr[i], d.NumForzeConc[i], d.NumCoppie[i]};
                for (int c = 1; c <= 3; ++c) metti(c, v[c - 1] == 0 ? "" : std::to_string(v[c - 1]));
                break;
            }
            case 3:
                metti(1, TestoCella(d.CarDistrIniziale[i][j]));
                metti(2, TestoCella(d.CarDistrFinale[i][j]));
                metti(3, TestoCella(d.CarDistrDistanza[i][j]));
                metti(4, TestoCella(d.CarDistrAmpiezza[i][j]));
                if (sl) {
                    metti(5, std::to_string(d.CarDistrCodice[i][j]));
                    metti(6, d.CarDistrFavorevole[i][j]);
                }
                break;
            case 4:
                metti(1, TestoCella(d.ForzaConc[i][j]));
                metti(2, TestoCella(d.ForzaDistanza[i][j]));
                if (sl) {
                    metti(3, std::to_string(d.ForzaCodice[i][j]));
                    metti(4, d.ForzaFavorevole[i][j]);
                }
                break;
            default:
                metti(1, TestoCella(d.CoppiaConc[i][j]));
                metti(2, TestoCella(d.CoppiaDistanza[i][j]));
                if (sl) {
                    metti(3, std::to_string(d.CoppiaCodice[i][j]));
                    metti(4, d.CoppiaFavorevole[i][j]);
                }
        }
    }
}

void TraveCon::AcquisisciGriglia(int p) {
    auto& g = GridTraCon[p];
    DatiTrave& d = dati_;
    const int n = d.NumCampate;
    const bool sl = Metodo.MetodoCalcolo == 1;
    const int righe = std::min<int>(g.Rows(), static_cast<int>(CampataRiga[p].size()));
    for (int r = 1; r < righe; ++r) {
        const int i = CampataRiga[p][r], j = NumCaricoRiga[p][r];
        if (i < 0 || i > n + 1) continue;
        const auto cella = [&](int c) -> const std::string& { return g.TextMatrix(r, c); };
        const auto valore = [&](int c) { return ValoreCella(cella(c)); };
        switch (p) {
            case 0: {
                double* v[7] = {&d.LuceCampata[i], &d.CaricoG1[i],     &d.CaricoG2[i],    &d.BaseAnima[i],
                                &d.BaseMaggiore[i], &d.AltezzaAla[i], &d.AltezzaTotale[i]};
                for (int c = 1; c <= 7; ++c)
                    if (const auto x = NumeroCella(cella(c))) *v[c - 1] = *x;
                if (d.LuceCampata[i] == 0) d.NumCarDistr[i] = d.NumForzeConc[i] = d.NumCoppie[i] = 0;
                break;
            }
            case 1:
                d.NomeAppoggio[i] = cella(1);
                d.LarghezzaAppoggio[i] = valore(2);
                break;
            case 2: {
                int* v[3] = {&d.NumCarDistr[i], &d.NumForzeConc[i], &d.NumCoppie[i]};
                for (int c = 1; c <= 3; ++c) {
                    const double x = valore(c);
                    if (!ConteggioFuoriLimite(x)) *v[c - 1] = rt::cint(x);
                }
                break;
            }
            default: {
                const std::vector<int>& conta = p == 3 ? d.NumCarDistr : (p == 4 ? d.NumForzeConc : d.NumCoppie);
                if (j < 1 || j > conta[i]) break;
                if (p == 3) {
                    if (j >= static_cast<int>(d.CarDistrIniziale[i].size())) break;
                    d.CarDistrIniziale[i][j] = valore(1);
                    d.CarDistrFinale[i][j] = valore(2);
                    d.CarDistrDistanza[i][j] = valore(3);
                    d.CarDistrAmpiezza[i][j] = valore(4);
                    if (sl && g.Cols() > 6) {
                        d.CarDistrCodice[i][j] = std::clamp<int>(rt::cint(std::clamp(valore(5), -1.0, 13.0)), 0, 12);
                        d.CarDistrFavorevole[i][j] = cella(6).empty() ? "" : kSegnoFavorevole;
                    }
                } else {
                    auto& valori = p == 4 ? d.ForzaConc : d.CoppiaConc;
                    auto& distanze = p == 4 ? d.ForzaDistanza : d.CoppiaDistanza;
                    auto& codici = p == 4 ? d.ForzaCodice : d.CoppiaCodice;
                    auto& flag = p == 4 ? d.ForzaFavorevole : d.CoppiaFavorevole;
                    if (j >= static_cast<int>(valori[i].size())) break;
                    valori[i][j] = valore(1);
                    distanze[i][j] = valore(2);
                    if (sl && g.Cols() > 4) {
                        codici[i][j] = std::clamp<int>(rt::cint(std::clamp(valore(3), -1.0, 13.0)), 0, 12);
                        flag[i][j] = cella(4).empty() ? "" : kSegnoFavorevole;
                    }
                }
            }
        }
    }
    if (p == 2) DimensionaCarichi(d);
}

void TraveCon::abilita_schede_carichi() {
    SSTab1.SetTabEnabled(4, massimo(dati_.NumCarDistr) > 0);
    SSTab1.SetTabEnabled(5, massimo(dati_.NumForzeConc) > 0);
    SSTab1.SetTabEnabled(6, massimo(dati_.NumCoppie) > 0);
}

void TraveCon::ApplicaModifiche(int p) {
    if (p != 2) {
        AcquisisciGriglia(p);
        SettaggioGriglia(2);
        AggiornaGriglia(2);
        if (massimo(dati_.NumCarDistr) == 0) SSTab1.SetTabEnabled(4, false);
        if (massimo(dati_.NumForzeConc) == 0) SSTab1.SetTabEnabled(5, false);
        if (massimo(dati_.NumCoppie) == 0) SSTab1.SetTabEnabled(6, false);
        return;
    }
    // The loads entered so far are read with the old layout, so that each stays with its span
    // and its number when the counts of the spans change.
    for (int q = 3; q <= 5; ++q) AcquisisciGriglia(q);
    AcquisisciGriglia(2);
    const int massimi[3] = {massimo(dati_.NumCarDistr), massimo(dati_.NumForzeConc), massimo(dati_.NumCoppie)};
    for (int k = 0; k < 3; ++k) {
        SSTab1.SetTabEnabled(4 + k, massimi[k] > 0);
        SettaggioGriglia(3 + k);
        AggiornaGriglia(3 + k);
    }
}

std::string TraveCon::scrivi_cella(int p, int r, int c, const std::string& testo) {
    auto& g = GridTraCon[p];
    DatiTrave& d = dati_;
    const int n = d.NumCampate;
    if (r < 1 || r >= g.Rows() || c < 1 || c >= g.Cols()) return testo;
    const int s = r < static_cast<int>(CampataRiga[p].size()) ? CampataRiga[p][r] : -1;
    const int j = r < static_cast<int>(NumCaricoRiga[p].size()) ? NumCaricoRiga[p][r] : 0;
    std::string t = testo;
    const double v = ValoreCella(t);
    const auto cella = [&](const std::string& x) {
        GrigliaFerma ferma;
        g.SetTextMatrix(r, c, x);
    };
    if (p == 0) {
        const int i = r - 1;
        if (i < 0 || i > n + 1) return t;
        cella(t);
        switch (c) {
            case 1:
                d.LuceCampata[i] = v;
                ApplicaModifiche(0);
                for (int k = 4; k <= 6; ++k) SSTab1.SetTabEnabled(k, false);
                break;
            case 2: d.CaricoG1[i] = v; break;
            case 3: d.CaricoG2[i] = v; break;
            default: {
                double* sezione[4] = {&d.BaseAnima[i], &d.BaseMaggiore[i], &d.AltezzaAla[i], &d.AltezzaTotale[i]};
                *sezione[c - 4] = v;
                if (Metodo.ModoCarichi == 1) AnalisiCarichi("");
            }
        }
        return t;
    }
    if (s < 0 || s > n + 1) return g.TextMatrix(r, c);
    if (p == 1) {
        cella(t);
        if (c == 1) d.NomeAppoggio[s] = t;
        if (c == 2) d.LarghezzaAppoggio[s] = v;
        return t;
    }
    if (p == 2) {
        if (ConteggioFuoriLimite(v)) {
            platform::MsgBox("Il numero di carichi di ogni tipo su una campata va da 0 a " +
                                 std::to_string(kMaxCarichiCampata) + ".",
                             platform::vbExclamation, Caption());
            return g.TextMatrix(r, c);
        }
        cella(t);
        int* conta[3] = {&d.NumCarDistr[s], &d.NumForzeConc[s], &d.NumCoppie[s]};
        // The loads typed so far are read before the layout changes.
        for (int q = 3; q <= 5; ++q) AcquisisciGriglia(q);
        *conta[c - 1] = rt::cint(v);
        DimensionaCarichi(d);
        {
            GrigliaFerma ferma;
            const int massimi[3] = {massimo(d.NumCarDistr), massimo(d.NumForzeConc), massimo(d.NumCoppie)};
            for (int k = 0; k < 3; ++k) {
                SSTab1.SetTabEnabled(4 + k, massimi[k] > 0);
                SettaggioGriglia(3 + k);
                AggiornaGriglia(3 + k);
            }
        }
        return t;
    }
    // Load pages.
    const std::vector<int>& conta = p == 3 ? d.NumCarDistr : (p == 4 ? d.NumForzeConc : d.NumCoppie);
    if (j < 1 || j > conta[s]) return g.TextMatrix(r, c);
    const double luce = d.LuceCampata[s];
    if (colonna_codice(p, c)) {
        if (!(v >= 0 && v <= 12)) return g.TextMatrix(r, c);
        const int codice = rt::cint(v);
        cella(t.empty() ? t : std::to_string(codice));
        (p == 3 ? d.CarDistrCodice : (p == 4 ? d.ForzaCodice : d.CoppiaCodice))[s][j] = codice;
        return g.TextMatrix(r, c);
    }
    if (colonna_favorevole(p, c)) {
        const std::string segno = rt::trim(t).empty() ? "" : kSegnoFavorevole;
        cella(segno);
        (p == 3 ? d.CarDistrFavorevole : (p == 4 ? d.ForzaFavorevole : d.CoppiaFavorevole))[s][j] = segno;
        return segno;
    }
    const auto limita = [&](std::optional<double> x) {
        if (!x) t.clear();
        else if (*x != v) t = TestoCella(*x);
    };
    if (p == 3) {
        switch (c) {
            case 1: d.CarDistrIniziale[s][j] = v; break;
            case 2: d.CarDistrFinale[s][j] = v; break;
            case 3:
                limita(LimitaDistanza(v, luce));
                d.CarDistrDistanza[s][j] = ValoreCella(t);
                break;
            case 4:
                limita(LimitaAmpiezza(v, luce, d.CarDistrDistanza[s][j]));
                d.CarDistrAmpiezza[s][j] = ValoreCella(t);
                break;
            default: break;
        }
    } else {
        auto& valori = p == 4 ? d.ForzaConc : d.CoppiaConc;
        auto& distanze = p == 4 ? d.ForzaDistanza : d.CoppiaDistanza;
        if (c == 1) valori[s][j] = v;
        if (c == 2) {
            limita(LimitaDistanza(v, luce));
            distanze[s][j] = ValoreCella(t);
        }
    }
    cella(t);
    return t;
}

void TraveCon::txtCella_Change(int p) {
    if (!Modulo.GrigliaPronta) return;
    auto& e = txtCella[p];
    auto& g = GridTraCon[p];
    // Only an edit reaches the data: the copy of the current cell into the editor changes nothing.
    if (e.Text() == g.Text()) {
        Anteprima(p);
        return;
    }
    const std::string testo = e.Text();
    // A value outside the field's range is refused as it is typed: the cell and the data keep the
    // last one taken.
    if (const auto rifiuto = valore_non_ammesso(p, g.Col(), testo)) {
        e.SetText(g.Text());
        e.SetSelStart(static_cast<int>(g.Text().size()));
        platform::MsgBox(*rifiuto, platform::vbExclamation, Caption());
        return;
    }
    Modulo.DatiModificati = true;
    const std::string tenuto = scrivi_cella(p, g.Row(), g.Col(), testo);
    if (tenuto != testo) {
        e.SetText(tenuto);
        e.SetSelStart(static_cast<int>(tenuto.size()));
        return;
    }
    Anteprima(p);
}

void TraveCon::txtCella_KeyPress(int p, int& k) {
    auto& e = txtCella[p];
    auto& g = GridTraCon[p];
    const std::string& t = e.Text();
    const int pos = e.SelStart();
    if (k == 8) return;
    // The support name is text: it keeps every character typed that the project file can hold.
    if (colonna_testo(p, g.Col())) {
        if (!carattere_di_testo(k)) k = 0;
        return;
    }
    if (k == '-') {
        if (!meno_ammesso(p, g.Col())) k = 0;
        return;
    }
    k = FiltraTastoCellaNumero(k, t, e.SelText(), pos);
    // A digit that would take the value past its field's bounds is refused as it is typed, told
    // on the status bar as any key the cell refuses: the cell keeps the value typed so far.
    if (k >= '0' && k <= '9')
        if (const std::optional<LimiteCella> l = LimiteDiCella(p, g.Col()); l && !colonna_codice(p, g.Col()))
            if (auto no = MotivoCellaNonAmmessa(*l, ValoreCella(TestoDopoTasto(t, pos, e.SelLength(), k)))) {
                MotivoTastoRifiutato(std::move(*no));
                k = 0;
            }
}

void TraveCon::txtCella_KeyDown(int p, int& k, int shift) {
    if (k == 13 || k == 38 || k == 40 || k == 27) {
        const int tasto = k;
        k = 0;
        NavigaGriglia(GridTraCon[p], txtCella[p], tasto, shift);
    }
}

void TraveCon::Copia(int p) {
    auto& g = GridTraCon[p];
    const int r1 = std::min(g.Row(), g.RowSel()), r2 = std::max(g.Row(), g.RowSel());
    const int c1 = std::min(g.Col(), g.ColSel()), c2 = std::max(g.Col(), g.ColSel());
    std::string testo;
    for (int r = r1; r <= r2; ++r) {
        for (int c = c1; c <= c2; ++c) testo += g.TextMatrix(r, c) + "\t";
        testo += "\r";
    }
    Appunti.TestoAppunti = testo;
    // A picture of the copied cells beside the text, for the programs that take pictures.
    double larghezza = 0, altezza = 0;
    for (int c = c1; c <= c2; ++c) larghezza += g.ColWidth(c);
    for (int r = r1; r <= r2; ++r) altezza += g.RowHeight(r);
    platform::Surface foto(std::max(1, static_cast<int>(larghezza / 15)), std::max(1, static_cast<int>(altezza / 15)));
    foto.set_back_color(platform::vbWhite);
    foto.set_font_name("MS Sans Serif");
    double y = 0;
    for (int r = r1; r <= r2; ++r) {
        double x = 0;
        for (int c = c1; c <= c2; ++c) {
            foto.box(x, y, x + g.ColWidth(c) - 15, y + g.RowHeight(r) - 15, platform::vbBlack);
            const std::string& cella = g.TextMatrix(r, c);
            foto.set_current_x(x + (g.ColWidth(c) - foto.text_width(cella)) / 2);
            foto.set_current_y(y + 30);
            foto.print(cella, false);
            x += g.ColWidth(c);
        }
        y += g.RowHeight(r);
    }
    platform::Clipboard::Clear();
    platform::Clipboard::SetText(testo);
    platform::Clipboard::SetData(foto.render());
}

void TraveCon::Incolla(int p) {
    auto& g = GridTraCon[p];
    const int r0 = std::min(g.Row(), g.RowSel()), c0 = std::min(g.Col(), g.ColSel());
    const auto righe = RigheAppunti(Appunti.TestoAppunti);
    bool cambiato = false;
    std::optional<std::string> rifiuto;  // the first pasted value out of its field's range
    for (std::size_t a = 0; a < righe.size(); ++a) {
        const int r = r0 + static_cast<int>(a);
        if (r >= g.Rows()) break;
        for (std::size_t b = 0; b < righe[a].size(); ++b) {
            const int c = c0 + static_cast<int>(b);
            if (c >= g.Cols()) break;
            // A pasted cell follows the rules of a typed one: a number cell takes no other text.
            const std::string& testo = righe[a][b];
            const bool testo_libero = (p == 1 && c == 1) || colonna_favorevole(p, c);
            if (!testo_libero && !rt::trim(testo).empty() && !NumeroCella(testo)) continue;
            if (const auto no = valore_non_ammesso(p, c, testo)) {
                if (!rifiuto) rifiuto = no;
                continue;
            }
            scrivi_cella(p, r, c, testo);
            cambiato = true;
        }
    }
    if (cambiato) Modulo.DatiModificati = true;
    if (rifiuto) platform::MsgBox(*rifiuto, platform::vbExclamation, Caption());
    {
        GrigliaFerma ferma;
        txtCella[p].SetText(g.Text());
    }
    Anteprima(p);
}

void TraveCon::Cancella(int p) {
    auto& g = GridTraCon[p];
    const int r1 = std::min(g.Row(), g.RowSel()), r2 = std::max(g.Row(), g.RowSel());
    const int c1 = std::min(g.Col(), g.ColSel()), c2 = std::max(g.Col(), g.ColSel());
    // The data follow the emptied cells at once: an emptied cell is 0, not its old value.
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c) scrivi_cella(p, r, c, "");
    Modulo.DatiModificati = true;
    {
        GrigliaFerma ferma;
        txtCella[p].SetText(g.Text());
    }
    Anteprima(p);
}

void TraveCon::AggiornaValoriVecchi(int p) {
    auto& g = GridTraCon[p];
    ValoriVecchi.pagina = p;
    ValoriVecchi.celle.assign(g.Rows(), {});
    const int colonne = std::min(colonne_valori(p), g.Cols() - 1);
    for (int r = 1; r < g.Rows(); ++r)
        for (int c = 1; c <= colonne; ++c) ValoriVecchi.celle[r].push_back(g.TextMatrix(r, c));
}

void TraveCon::RipristinaValoriVecchi(int p) {
    if (ValoriVecchi.pagina != p) return;
    auto& g = GridTraCon[p];
    // Each cell goes back through the editor's rules, so that the data follow it (an emptied
    // cell is 0 again) and the pages that depend on it are laid out again.
    for (int r = 1; r < g.Rows() && r < static_cast<int>(ValoriVecchi.celle.size()); ++r)
        for (std::size_t c = 0; c < ValoriVecchi.celle[r].size(); ++c) {
            const int colonna = static_cast<int>(c) + 1;
            if (g.TextMatrix(r, colonna) != ValoriVecchi.celle[r][c])
                scrivi_cella(p, r, colonna, ValoriVecchi.celle[r][c]);
        }
    {
        GrigliaFerma ferma;
        txtCella[p].SetText(g.Text());
    }
    // The project differs from the one saved: the flag stays set.
    Modulo.DatiModificati = true;
    Anteprima(p);
}

void TraveCon::SSTab1_Click(int) {
    cmb_Codice.SetVisible(false);
    chkFavorev.SetVisible(false);
    const int k = SSTab1.Tab(), p = k - 1;
    const int md = massimo(dati_.NumCarDistr), mf = massimo(dati_.NumForzeConc), mc = massimo(dati_.NumCoppie);
    if (md == 0) SSTab1.SetTabEnabled(4, false);
    if (mf == 0) SSTab1.SetTabEnabled(5, false);
    if (mc == 0) SSTab1.SetTabEnabled(6, false);
    switch (k) {
        case 1:
            if (dati_.NumCampate < 8)
                cmdCaricoPerman.set_geometry_twips(2850, cmdCaricoPerman.top_twips(), 900, cmdCaricoPerman.height_twips());
            else
                cmdCaricoPerman.set_geometry_twips(2730, cmdCaricoPerman.top_twips(), 870, cmdCaricoPerman.height_twips());
            AggiornaValoriVecchi(0);
            AcquisisciGriglia(0);
            SettaggioGriglia(2);
            AggiornaGriglia(2);
            break;
        case 2:
            AggiornaValoriVecchi(1);
            AcquisisciGriglia(1);
            break;
        case 3: {
            SettaggioGriglia(2);
            AggiornaValoriVecchi(2);
            AcquisisciGriglia(2);
            const int m[3] = {md, mf, mc};
            for (int q = 0; q < 3; ++q)
                if (m[q] > 0) {
                    SSTab1.SetTabEnabled(4 + q, true);
                    SettaggioGriglia(3 + q);
                    AggiornaGriglia(3 + q);
                }
            break;
        }
        case 4:
        case 5:
        case 6: {
            AggiornaValoriVecchi(p);
            AcquisisciGriglia(p);
            const auto& g = GridTraCon[p];
            const int s = g.Row() < static_cast<int>(CampataRiga[p].size()) ? CampataRiga[p][g.Row()] : -1;
            if (s >= 0) lbLuce[p].SetCaption("Luce (cm) = " + TestoValore(dati_.LuceCampata[s]));
            break;
        }
        default: break;
    }
    if (k >= 1) Grid_RowColChange(p);
}

std::string TraveCon::descrizione_codice(int voce) const {
    const std::string testo = voce >= 0 && voce < 12 ? kCategorieCarico[voce] : kCategorieCarico[0];
    const std::string descrizione = voce <= 0 ? "carico permanente" : "carico variabile" + rt::mid(testo, 7);
    return rt::left(testo, 3) + "\"" + rt::ucase(descrizione) + "\"";
}

std::string TraveCon::frase_aiuto(int p, int r, int c) {
    const int n = dati_.NumCampate;
    const std::string acapo = "\r\n";
    auto& e = txtCella[p];
    if (p == 0) {
        const std::string luogo =
            r == 1 ? "sbalzo sinistro " : (r == n + 2 ? "sbalzo destro " : "campata " + std::to_string(r - 1));
        e.SetEnabled(!((c == 2 || c == 3) && Metodo.ModoCarichi == 1));
        constexpr const char* parole[8] = {"",
                                           "Luce ",
                                           "Peso proprio strutturale ",
                                           "Peso proprio non strutturale ",
                                           "Base minore ",
                                           "Base maggiore ",
                                           "Altezza ala ",
                                           "Altezza totale "};
        return (c >= 1 && c <= 7 ? parole[c] : "") + luogo;
    }
    if (p == 1) {
        const std::string luogo = "appoggio " + std::to_string(r);
        if (c == 1) return "Denominazione " + luogo;
        if (c == 2) return "Larghezza pilastro " + luogo;
        return luogo;
    }
    const int s = r < static_cast<int>(CampataRiga[p].size()) ? CampataRiga[p][r] : -1;
    const int j = r < static_cast<int>(NumCaricoRiga[p].size()) ? NumCaricoRiga[p][r] : 0;
    if (s < 0) return "";
    if (p == 2) {
        e.SetEnabled(true);
        const std::string luogo = s == 0 ? "sullo sbalzo sinistro"
                                         : (s == n + 1 ? "sullo sbalzo destro " : "sulla campata " + std::to_string(s));
        if (c == 1) return "Numero di carichi distribuiti " + luogo;
        if (c == 2) return "Numero di carichi concentrati " + luogo;
        if (c == 3) return "Numero di coppie applicate " + luogo;
        return luogo;
    }
    lbLuce[p].SetCaption("Luce (cm) = " + TestoValore(dati_.LuceCampata[s]));
    std::string R;
    if (p == 3) {
        R = std::to_string(j) + (s == 0 ? " sullo sbalzo sinistro." : (s == n + 1 ? " sullo sbalzo destro." : " sulla campata " + std::to_string(s)));
        cmb_Codice.SetEnabled(true);
        chkFavorev.SetEnabled(true);
    } else {
        R = std::to_string(j) + (s == 0 ? " sullo sbalzo sinistro" : (s == n + 1 ? " sullo sbalzo destro" : " sulla campata " + std::to_string(s)));
    }
    const std::string& testo = GridTraCon[p].TextMatrix(r, c);
    if (colonna_codice(p, c)) {
        const int codice = rt::cint(std::clamp(ValoreCella(testo), -1.0, 13.0));
        const int voce = codice >= 1 && codice <= 12 ? codice - 1 : 0;
        MostraCella mostra(mostra_cella_);
        cmb_Codice.SetListIndex(voce);
        const std::string K = descrizione_codice(voce);
        if (p == 3) return "Codice carico distribuito n. " + R + ": " + K;
        if (p == 4) return "Codice forza concentrata n. " + R + ": " + K;
        return "Codice coppia concentrata n. " + R + ": " + K;
    }
    if (colonna_favorevole(p, c)) {
        const bool favorevole = !testo.empty();
        MostraCella mostra(mostra_cella_);
        chkFavorev.SetValue(favorevole ? platform::vbChecked : platform::vbUnchecked);
        return favorevole ? "CARICO FAVOREVOLE AI FINI DELLE VERIFICHE" : "CARICO SFAVOREVOLE AI FINI DELLE VERIFICHE";
    }
    if (p == 3) {
        switch (c) {
            case 1: return "Valore iniziale del carico distribuito n. " + R + "." + acapo + "Il carico è positivo se verso il basso.";
            case 2: return "Valore finale del carico distribuito n. " + R + "." + acapo + "Il carico è positivo se verso il basso.";
            case 3: return "Distanza da sinistra posizione del carico distribuito n. " + R;
            case 4: return "Ampiezza del carico distribuito n. " + R;
            default: return R;
        }
    }
    if (p == 4) {
        if (c == 1) return "Forza concentrata n. " + R + "." + acapo + "La forza è positiva se verso il basso.";
        if (c == 2) return "Distanza da sinistra posizione forza concentrata n. " + R;
        return R;
    }
    if (c == 1) return "Coppia applicata n. " + R + "." + acapo + "La coppia è positiva se oraria.";
    if (c == 2) return "Distanza da sinistra posizione coppia n." + R;
    return R;
}

void TraveCon::Grid_RowColChange(int p) {
    auto& g = GridTraCon[p];
    codice_digitato_.clear();
    if (Modulo.GrigliaPronta) g.SetCellBackColor(kColoreCellaCorrente);
    if (p == 2) SettaggioGriglia(2);
    txtCella[p].SetText(g.Text());
    txtNote[p].SetText(frase_aiuto(p, g.Row(), g.Col()));
    Anteprima(p);
}

void TraveCon::Grid_Click(int p) {
    auto& g = GridTraCon[p];
    const int c = g.Col();
    const double x0 = SSTab1.left_twips() + g.left_twips(), y0 = SSTab1.top_twips() + g.top_twips();
    if (colonna_codice(p, c)) {
        codice_digitato_.clear();
        cmb_Codice.set_geometry_twips(x0 + g.CellLeft(), y0 + g.CellTop(), g.CellWidth() - 15, cmb_Codice.height_twips());
        cmb_Codice.SetVisible(true);
        if (cmb_Codice.Enabled() && cmb_Codice.usable()) cmb_Codice.SetFocus();
    } else if (colonna_favorevole(p, c)) {
        chkFavorev.set_geometry_twips(x0 + g.CellLeft() + g.CellWidth() / 2 - 100, y0 + g.CellTop() + g.CellHeight() / 2 - 100,
                                      chkFavorev.width_twips(), chkFavorev.height_twips());
        chkFavorev.SetVisible(true);
        if (chkFavorev.Enabled() && chkFavorev.usable()) chkFavorev.SetFocus();
    }
}

// The code list's or the check box's value into the current cell of page p and its load.
void TraveCon::scrivi_codice_favorevole(int p) {
    auto& g = GridTraCon[p];
    const int r = g.Row(), c = g.Col();
    if (colonna_codice(p, c)) {
        const int codice = rt::cint(std::clamp(rt::val(cmb_Codice.Text()), 0.0, 12.0));
        if (std::to_string(codice) != g.TextMatrix(r, c)) Modulo.DatiModificati = true;
        scrivi_cella(p, r, c, std::to_string(codice));
    } else if (colonna_favorevole(p, c)) {
        const std::string segno = chkFavorev.Value() == platform::vbChecked ? kSegnoFavorevole : "";
        if (segno != g.TextMatrix(r, c)) Modulo.DatiModificati = true;
        scrivi_cella(p, r, c, segno);
    }
}

// A choice in the code list or a click on the check box reaches the cell and the data at once:
// the user may leave them by any way (a click elsewhere, Tab, another tab, the run), not only by
// moving to another cell.
void TraveCon::scelta_codice_favorevole() {
    if (!Modulo.GrigliaPronta || mostra_cella_) return;
    const int p = SSTab1.Tab() - 1;
    if (p < 3 || p > 5) return;
    scrivi_codice_favorevole(p);
    Anteprima(p);
}

void TraveCon::Grid_LeaveCell(int p) {
    if (!Modulo.GrigliaPronta) return;
    auto& g = GridTraCon[p];
    g.SetCellBackColor(platform::vbWindowBackground);
    txtCella[p].SetVisible(false);
    cmb_Codice.SetVisible(false);
    chkFavorev.SetVisible(false);
    scrivi_codice_favorevole(p);
}

bool TraveCon::colonna_testo(int p, int c) const { return p == 1 && c == 1; }

bool TraveCon::carattere_di_testo(int k) {
    return k >= 32 && k != 127 && rt::cp1252_byte(static_cast<char32_t>(k)) >= 32;
}

std::optional<std::string> TraveCon::valore_non_ammesso(int p, int c, const std::string& testo) const {
    const std::optional<LimiteCella> l =
        colonna_codice(p, c) ? std::optional<LimiteCella>(LimiteCella{"Codice", false, 12, ""}) : LimiteDiCella(p, c);
    if (!l) return std::nullopt;
    return CellaNonAmmessa(*l, ValoreCella(testo));
}

bool TraveCon::meno_ammesso(int p, int c) {
    const std::optional<LimiteCella> l = LimiteDiCella(p, c);
    if (l && l->negativi) return true;
    // A minus in a cell that takes no negative value is told, not dropped unseen.
    if (l) platform::MsgBox(CellaNonAmmessa(*l, -1).value_or(""), platform::vbExclamation, Caption());
    return false;
}

void TraveCon::Grid_KeyPress(int p, int& k) {
    auto& g = GridTraCon[p];
    g.SetCellBackColor(platform::vbWindowBackground);
    const int c = g.Col();
    if (colonna_codice(p, c)) {
        // A code's number typed on the cell opens its list with that code chosen.
        const int tasto = k;
        k = 0;
        if (tasto < '0' || tasto > '9') return;
        Grid_Click(p);
        if (!cmb_Codice.Visible() || !cmb_Codice.focused()) return;
        int cifra = tasto;
        cmb_Codice_KeyPress(cifra);
        return;
    }
    if (colonna_favorevole(p, c)) return;
    int tasto = k;
    k = 0;
    if (colonna_testo(p, c)) {
        FiltraTastoGriglia(g, txtCella[p], tasto, p);
        // A name begins with the character typed, as typed.
        if (tasto > 32 && carattere_di_testo(tasto) && txtCella[p].Enabled()) {
            std::string t;
            rt::append_utf8(t, static_cast<char32_t>(tasto));
            txtCella[p].SetText(t);
            txtCella[p].SetSelStart(static_cast<int>(rt::len(t)));
        }
        return;
    }
    if (tasto == '-' && !meno_ammesso(p, c)) return;
    FiltraTastoGriglia(g, txtCella[p], tasto, p);
}

void TraveCon::Grid_DblClick(int p) {
    auto& g = GridTraCon[p];
    if (colonna_favorevole(p, g.Col())) return;
    g.SetCellBackColor(platform::vbWindowBackground);
    int tasto = 32;
    FiltraTastoGriglia(g, txtCella[p], tasto, p);
    // As a desktop editor does, the double click selects the value: what is typed replaces it.
    auto& e = txtCella[p];
    e.SetSelStart(0);
    e.SetSelLength(static_cast<int>(rt::len(e.Text())));
}

void TraveCon::Grid_KeyDown(int p, int& k, int) {
    if (k != 46) return;
    auto& g = GridTraCon[p];
    const std::string prima = g.Text();
    scrivi_cella(p, g.Row(), g.Col(), "");
    if (!prima.empty()) Modulo.DatiModificati = true;
    {
        GrigliaFerma ferma;
        txtCella[p].SetText("");
    }
    Anteprima(p);
}

void TraveCon::Grid_SelChange(int p) {
    auto& g = GridTraCon[p];
    const auto lettera = [](int c) { return std::string(1, static_cast<char>(64 + c)); };
    Label1[p].SetCaption(" " + lettera(g.Col()) + std::to_string(g.Row()) + ":" + lettera(g.ColSel()) +
                         std::to_string(g.RowSel()));
}

// A digit typed in the code list chooses the code of that number: the digits typed in the cell
// make one number while it is a code of the list ("1", "2": 12), else the new digit starts one
// ("1", "3": 3). Other characters do not change the choice.
void TraveCon::cmb_Codice_KeyPress(int& k) {
    const int tasto = k;
    k = 0;
    if (tasto < '0' || tasto > '9') return;
    const int n = cmb_Codice.ListCount();
    const auto valido = [n](const std::string& cifre) {
        const int codice = std::stoi(cifre);
        return codice >= 1 && codice <= n;
    };
    std::string cifre = codice_digitato_ + static_cast<char>(tasto);
    if (cifre.size() > 2 || !valido(cifre)) cifre = std::string(1, static_cast<char>(tasto));
    if (!valido(cifre)) return;
    codice_digitato_ = cifre;
    cmb_Codice.SetListIndex(std::stoi(cifre) - 1);
}

void TraveCon::cmb_Codice_KeyDown(int&, int) {
    txtNote[3].SetText("Codice carico distribuito n. " + std::to_string(cmb_Codice.ListIndex() + 1) + ": " +
                       descrizione_codice(cmb_Codice.ListIndex()));
}

}  // namespace dunor
