// The timber limit-state report: frame, strength, stability, deflection and fire chapters of a
// GL24h rectangle checked by the timber check, and hand-set records for the edge cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/modules/sections/report/legno_prova.h"

namespace dunor::test {
namespace {

// The lines of a text, without their line breaks.
std::vector<std::string> righe(const std::string& t) {
    std::vector<std::string> v;
    std::size_t p = 0;
    while (p <= t.size()) {
        std::size_t q = t.find_first_of("\r\n", p);
        if (q == std::string::npos) q = t.size();
        v.push_back(t.substr(p, q - p));
        p = q + 1;
        if (p < t.size() && t[p - 1] == '\r' && t[p] == '\n') ++p;
    }
    return v;
}
std::size_t conta(const std::string& t, const std::string& s) {
    std::size_t n = 0;
    for (std::size_t p = t.find(s); p != std::string::npos; p = t.find(s, p + s.size())) ++n;
    return n;
}
void in_ordine(const std::string& t, const std::vector<std::string>& attesi) {
    std::size_t at = 0;
    for (const std::string& a : attesi) {
        const std::size_t q = t.find(a, at);
        ASSERT_NE(q, std::string::npos) << "\"" << a << "\" not found in order in:\n" << t;
        at = q + a.size();
    }
}

TEST_F(RelazioneLegno, FrameOfTheTimberReport) {
    immagine("prova.bmp");
    TraveLegno t;
    legno(t, {0, 1500, 0, 1500, 0});
    d.TipoTorsione = "NonDefinite";
    EsitoRelazioneSezione e;
    const std::string s = relazione(&e);
    EXPECT_EQ(e.FileRelazione, "prova.rtf");
    in_ordine(s, {"Codice di calcolo:", "VERIFICA SEZIONE OMOGENEA ",
                  "Normativa di riferimento: \tD.M. 17/01/2018, DT206:2018, UNI EN 1995-1-2\r\n",
                  "Tipo di sezione: \tRettangolare\r\n", "Materiale: \tLegno\r\n", "Condizione di verifica:\tSLU\r\n",
                  "DATI GEOMETRICI ED ELASTICI", "Base (b)\t[cm] 12", "Altezza (h)\t[cm] 30",
                  "Area sezione\t[cm\xC2\xB2] 360,00", "Inerzia torsionale (Jt)", "Modulo di resistenza minimo asse debole",
                  "Tipo di legno\tLamellare incollato GL24 h\r\n", "Classe di durata del carico\tMedia durata",
                  "Coefficiente parziale in assenza di controllo qualit\xC3\xA0",
                  // E0,05 × kmod / γM = 96000 × 0.8 / 1.45, without decimals
                  "Modulo elastico parallelo di calcolo (E0,05,d)\t[kg/cm\xC2\xB2] " +
                      rt::format_number(96000 * 0.8 / static_cast<double>(1.45f), "0"),
                  "- Valori di calcolo delle resistenze", "SOLLECITAZIONI\r\n", "Momento in direzione y (My,Ed)\t[kg\xC2\xB7m] 1500",
                  "VERIFICHE DI RESISTENZA", "VERIFICHE DI STABILITA'", "VERIFICHE DI DEFORMABILITA'",
                  "VERIFICHE IN CONDIZIONE DI INCENDIO", "\t______________, 05 marzo 2026\r\n", "\tIl Tecnico\r\n",
                  "\t( Mario Rossi )\r\n"});
    EXPECT_EQ(s.find(" armato"), std::string::npos);
    EXPECT_EQ(s.find("E ARMATURE"), std::string::npos);
    EXPECT_EQ(s.find("Momento centrifugo"), std::string::npos);
    ASSERT_FALSE(e.Messaggi.empty());
    EXPECT_EQ(e.Messaggi[0], "Attenzione!\r\nCaratteristiche torsionali valutate con approssimazione.");
    // Rule B of the section type.
    struct C { const char* in; const char* out; };
    for (const C& c : {C{"a T", "a \"T\""}, C{"a L rovescia", "a \"L\" rovescia"}, C{"a C", "a \"C\""},
                       C{"a doppio T", "a doppio \"T\""}, C{"circolare", "Circolare"}, C{"Profilato HW 300", "Profilato W 300"},
                       C{"Profilato  HW 200", "Profilato  HW 200"}})
        EXPECT_EQ(TipoSezioneLegno(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace dunor::test
