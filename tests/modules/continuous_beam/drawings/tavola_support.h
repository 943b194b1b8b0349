#pragma once
// A continuous beam run, laid out and ready for its construction drawing: the analysis of a
// beam built by the test, the editor's record, the automatic bars in the program-wide tables,
// the editor picture and the drawing picture, and the window the passes see.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/drawing/record_dis.h"
#include "modules/continuous_beam/drawings/disegno_esecutivo.h"
#include "modules/continuous_beam/reinforcement/trave_armature.h"
#include "modules/continuous_beam/analysis/trave_con_dati.h"
#include "modules/continuous_beam/analysis/trave_con_risultati.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"

namespace tavola_test {

// The settings and working folders of the test's root ("\Doc" and "\Img" made), the stroke font
// of data/, the project "trave", and a headless interface that accepts OK-only messages.
class TavolaTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the analysis of `d` and lays the bars out (allowed to fail the test).
    void Calcola(const dunor::DatiTrave& d);
    // A beam with no bars or blocks (the run's geometry kept).
    void SvuotaArmature();
    // The screen pass of the window below; the display list's records afterwards.
    std::vector<dunor::RecordDis> PassoSchermo();

    std::filesystem::path doc() const;
    std::filesystem::path img() const;

    platform::HeadlessBackend ui;
    platform::Form finestra_arm{"TraveCon"};
    platform::PictureBox PicArm6{finestra_arm, "PicArm6"};
    platform::Surface Picture1{1200, 800};
    platform::Surface PicArm5{820, 300};

    dunor::RisultatiTrave r;
    dunor::TraveArmature t;
    dunor::TavolaTrave tavola;
    dunor::EsitoTavola esito;
    int disegni = 0;
    // The window: 1200 × 800 inner area with 17-unit scroll bars; its sheet is EseguiTavola.
    dunor::FinestraTavola w;
    std::function<void()> settaggio;
};

// The beam of the faults: three spans of 500 with a 155 cm left cantilever, a couple of
// 500 kgm at 52.6 cm in span 2, 2500 kg/m of G1.
dunor::DatiTrave TraveConSbalzo155();

// Records of a kind ("Linea", "Testo", "Cerchio", "Arco").
int conta(const std::vector<dunor::RecordDis>& v, const std::string& tipo);

// What pdfinfo (poppler-utils) says of a PDF: its pages and the size of the first [points];
// pages -1 when it cannot read it.
struct InfoPdf {
    int pagine = -1;
    double larghezza = 0, altezza = 0;
};
InfoPdf info_pdf(const std::string& percorso);

}  // namespace tavola_test
