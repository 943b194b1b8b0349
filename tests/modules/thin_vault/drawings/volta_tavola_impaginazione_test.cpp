// The vault's sheet laid out: every stroke of the sheet inside one of its three frames, and each
// detail (the axonometric view, the plan, the half elevation, the nine member sections and the
// shell strip), drawn alone at the place the sheet gave it, inside its own frame and clear of
// the others. Boxes are measured from the strokes the surface received, texts included.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/drawing/stato_disegno.h"
#include "modules/thin_vault/analysis/volta_analisi.h"
#include "modules/thin_vault/drawings/volta_assonometria.h"
#include "modules/thin_vault/drawings/volta_pianta.h"
#include "modules/thin_vault/drawings/volta_prospetto.h"
#include "modules/thin_vault/drawings/volta_sezioni.h"
#include "modules/thin_vault/drawings/volta_tavola.h"
#include "platform/draw/surface.h"
#include "tests/common/drawing/drawing_support.h"
#include "tests/modules/thin_vault/analysis/volta_prova_dati.h"

namespace dunor {
namespace {

constexpr double kTol = 1e-6;  // drawing units

struct Box {
    double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
    void add(double x, double y) {
        x1 = std::min(x1, x), x2 = std::max(x2, x);
        y1 = std::min(y1, y), y2 = std::max(y2, y);
    }
    bool dentro(const Box& f) const {
        return x1 >= f.x1 - kTol && x2 <= f.x2 + kTol && y1 >= f.y1 - kTol && y2 <= f.y2 + kTol;
    }
};
bool Sovrapposti(const Box& a, const Box& b) { return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2; }
std::ostream& operator<<(std::ostream& o, const Box& b) {
    return o << "[" << b.x1 << ", " << b.y1 << " – " << b.x2 << ", " << b.y2 << "]";
}

struct Tratto {
    double x1, y1, x2, y2;
};

// Whether the segment passes through the inside of the box.
bool Attraversa(const Tratto& s, const Box& b) {
    return drawing_test::AttraversaRiquadro(s.x1, s.y1, s.x2, s.y2, b.x1, b.y1, b.x2, b.y2);
}

class TavolaVoltaImpaginata : public drawing_test::DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        Disegno.PicDisegno = &pic;
    }
    // The strokes `disegna` leaves on the surface, Y upwards (circles as their four extremes).
    std::vector<Tratto> tratti(const std::function<void()>& disegna) {
        pic.cls();
        disegna();
        std::vector<Tratto> v;
        for (const platform::DrawOp& o : pic.ops()) {
            if (const auto* l = std::get_if<platform::LineOp>(&o)) v.push_back({l->x1, -l->y1, l->x2, -l->y2});
            if (const auto* c = std::get_if<platform::CircleOp>(&o))
                v.push_back({c->x - c->radius, -c->y - c->radius, c->x + c->radius, -c->y + c->radius});
        }
        return v;
    }
    Box box(const std::function<void()>& disegna) {
        Box b;
        for (const Tratto& t : tratti(disegna)) b.add(t.x1, t.y1), b.add(t.x2, t.y2);
        return b;
    }
    platform::Surface pic{1200, 800};
};

TEST_F(TavolaVoltaImpaginata, OgniDettaglioNellaSuaCorniceESenzaSovrapporsi) {
    struct Caso {
        const char* nome;
        double Lx, Ly, f, c;  // cm
    } casi[] = {
        {"predefinita", 1000, 800, 200, 400},
        {"luce corta", 600, 600, 150, 350},
        {"pilastri alti", 1000, 800, 200, 800},
        {"luce grande", 1600, 1600, 300, 500},
        {"freccia bassa", 800, 800, 80, 400},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        DatiVolta d = prova_volta::Predefinita();
        d.LuceX = k.Lx, d.LuceY = k.Ly, d.AltezzaFalda = k.f, d.AltezzaPilastri = k.c;
        const RisultatiVolta r = AnalizzaVolta(d, prova_volta::Materiali(d.Rck), OpzioniVolta{});
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        IngressoTavolaVolta in;
        in.Dati = &d, in.Risultati = &r;
        in.XOrigine = 100, in.YOrigine = -500;
        TavolaVolta t;
        const std::vector<Tratto> foglio = tratti([&] { t = Esegui_Dis_e_Dxf_Volta(in); });
        ASSERT_TRUE(t.Disegnata);
        const Box F1{t.X0, t.Y0, t.X0 + t.W1, t.Y0 + t.H1};
        const Box F2{t.X0, t.Y0 - 100 - t.H2, t.X0 + t.W2, t.Y0 - 100};
        const Box F3{t.X3, t.Y3 - t.H3, t.X3 + t.W3, t.Y3};
        EXPECT_FALSE(Sovrapposti(F1, F2) || Sovrapposti(F1, F3) || Sovrapposti(F2, F3));

        // Every stroke of the sheet, both its ends in one frame.
        int fuori = 0;
        for (const Tratto& s : foglio) {
            Box b;
            b.add(s.x1, s.y1), b.add(s.x2, s.y2);
            if (!b.dentro(F1) && !b.dentro(F2) && !b.dentro(F3) && ++fuori <= 3) ADD_FAILURE() << "fuori: " << b;
        }
        EXPECT_EQ(fuori, 0);

        // Each detail alone at its place.
        const double x = d.LuceX / 100, y = d.LuceY / 100, f = d.AltezzaFalda / 100, c = d.AltezzaPilastri / 100;
        const Box asso = box([&] { DisegnaAssonometria(x, y, f, c, t.XAsso, t.YAsso); });
        EXPECT_TRUE(asso.dentro(F1)) << asso << " in " << F1;
        const Box pianta = box([&] { DisegnaPianta(r.Membrana, 25 * x, 25 * y, 50 * f, t.Xc, t.Yc, in.AltTesto); });
        EXPECT_TRUE(pianta.dentro(F2)) << pianta << " in " << F2;

        MisureProspettoVolta m;
        m.Lx = d.LuceX, m.Ly = d.LuceY, m.fc = d.AltezzaFalda, m.cc = d.AltezzaPilastri;
        m.hi = r.Timpano.AltezzaTimpanoImposta, m.hk = r.Timpano.AltezzaTimpanoChiave, m.bt = r.Timpano.BaseTimpano;
        m.bc = r.Colmo.BaseColmo, m.he = r.Colmo.AltezzaColmoEstremo, m.hm = r.Colmo.AltezzaColmoMezzeria;
        m.ht = r.Catena.AltezzaCatena, m.bp = r.Pendini.BasePendino, m.lp = r.Pilastri.LatoPilastro;
        m.t = 100 * r.SpessoreMembrana;
        const std::vector<Tratto> prospetto = tratti([&] { DisegnaProspetto(ProspettoVoltaDi(m), t.xa, t.ya); });
        Box bp;
        for (const Tratto& s : prospetto) bp.add(s.x1, s.y1), bp.add(s.x2, s.y2);
        EXPECT_TRUE(bp.dentro(F3)) << bp << " in " << F3;

        ContestoSezioniVolta s;
        s.Copriferro = r.CopriferroVolta;
        s.Spessore = 100 * r.SpessoreMembrana;
        s.Falda = d.AltezzaFalda, s.LuceY = d.LuceY;
        s.AltTitolo = in.AltTitolo, s.AltTesto = in.AltTesto, s.AltQuote = in.AltQuote;
        std::vector<std::pair<std::string, Box>> dettagli;
        const double riga[4] = {0, t.Yr1, t.Yr2, t.Yr3};
        for (const SezioneRigaVolta& z : SezioniRigaVolta(r)) {
            const double X = t.XColonne[static_cast<std::size_t>(z.Colonna)], Y = riga[z.Riga] + z.Sopra;
            dettagli.push_back({z.Titolo, box([&] { DisegnaSezioneRigaVolta(z, X, Y, s); })});
        }
        dettagli.push_back({"SEZIONE MEMBRANA", box([&] {
                                DisegnaSezioneMembrana(t.XMembrana, t.YMembrana, r.Membrana, r.SpessoreMembrana,
                                                       in.FiMinRipart, s);
                            })});
        ASSERT_EQ(dettagli.size(), 10u);
        for (std::size_t i = 0; i < dettagli.size(); ++i) {
            const auto& [nome, b] = dettagli[i];
            EXPECT_TRUE(b.dentro(F3)) << nome << " " << b << " in " << F3;
            for (std::size_t j = i + 1; j < dettagli.size(); ++j)
                EXPECT_FALSE(Sovrapposti(b, dettagli[j].second)) << nome << " " << b << " / " << dettagli[j].first << " "
                                                                 << dettagli[j].second;
            for (const Tratto& e : prospetto)
                if (Attraversa(e, b)) {
                    ADD_FAILURE() << nome << " " << b << " crossed by the half elevation";
                    break;
                }
        }
    }
}

}  // namespace
}  // namespace dunor
