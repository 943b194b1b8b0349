#pragma once
// What the drawing tests of the bars share: a program just started with the stroke font, a
// reinforcement picture (PicArmatura) on a form, a construction-drawing sheet (PicDisegno), an
// open calculation window of a chosen module, and the lines and texts an op list holds.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/finestra_vuota.h"
#include "common/finestra_calcolo.h"
#include "platform/draw/surface.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"

namespace ferri_test {

struct Segmento {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    platform::Color colore = 0;
    bool operator==(const Segmento&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Segmento& s);
std::vector<Segmento> linee(const std::vector<platform::DrawOp>& ops);
// The texts printed, with their top left corners.
struct Scritta {
    std::string testo;
    double x = 0, y = 0;
    bool operator==(const Scritta&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Scritta& s);
std::vector<Scritta> scritte(const std::vector<platform::DrawOp>& ops);
std::vector<platform::BoxOp> riquadri(const std::vector<platform::DrawOp>& ops);
// The segment compared with a tolerance: ends within 1e-9 either way round.
bool uguale(const Segmento& a, const Segmento& b, bool in_ogni_verso = false);
bool contiene(const std::vector<Segmento>& v, const Segmento& s, bool in_ogni_verso = false);

// What a recorded drawing pass put on the sheet, from the display list: the segments (drawing
// coordinates, Y upwards) and the texts with their insertion points, heights and angles.
struct TestoFoglio {
    std::string testo;  // trimmed
    double x = 0, y = 0, altezza = 0, angolo = 0;
};
std::ostream& operator<<(std::ostream& os, const TestoFoglio& t);
// A text laid at its point along its angle as the sheet holds it: reading from below or from the
// right, its angle within (-90, 90]; one that would read upside down is turned half a turn about
// the middle of its body (its inked length by its height), so that it starts from the far corner.
TestoFoglio Diritto(TestoFoglio t);
struct ContenutoFoglio {
    std::vector<Segmento> linee;
    std::vector<TestoFoglio> testi;
};

// The calculation window of the tests: records its AggiornaValori calls.
class FinestraProva final : public dunor::testing::FinestraVuota, public dunor::ConAggiornaValori {
public:
    FinestraProva(platform::MdiForm& p, int modulo) : FinestraVuota(p, "Prova", modulo) {}
    void CosaFare() override { comandi.push_back(Tag()); }
    void AggiornaValori(const std::string& tipo, int indice) override {
        aggiornati.push_back(tipo + ":" + std::to_string(indice));
    }
    std::vector<std::string> aggiornati;
    std::vector<std::string> comandi;
    platform::PictureBox Picture1{*this, "Picture1"};
};

class FerriTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Opens module `modulo` as the calculation window (IndiceModulo, FormModulo).
    FinestraProva& apri_modulo(int modulo);
    // Runs `disegno` as a construction drawing (DisegnoEsecutivo) in a recorded pass on the sheet.
    ContenutoFoglio sul_foglio(const std::function<void()>& disegno);

    platform::HeadlessBackend ui;
    platform::MdiForm principale{"Dunor"};
    platform::Form armatura{"Armatura"};
    platform::PictureBox PicArm{armatura, "PicArm"};
    platform::Surface foglio{1200, 800};
    std::unique_ptr<FinestraProva> finestra;
};

// The bar tables dimensioned for the tests: 12 bars of 8 vertices, 4 blocks.
void dimensiona_tabelle();
// Fills bar row i with a kind, its vertices and the fonts of a module's defaults (labels and
// dimensions hidden).
int ferro(const std::string& tipo, std::vector<std::pair<double, double>> vertici);
int blocco(const std::string& tipo, double x0, double y0, double x1, double y1, double passo);

}  // namespace ferri_test
