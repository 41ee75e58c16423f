// Cards of every kind and quality, full size and at the summary's size, in
// every language: each text of each card fits its box, and the cards are
// drawn into PNG files (card-gallery/ in the test's working folder) for a
// person to look at.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "CardFixture.h"
#include "core/LanguageService.h"
#include "engine/assets/Assets.h"
#include "engine/node/Image.h"
#include "engine/node/Text.h"
#include "engine/node/TextMeasure.h"
#include "engine/render/SdlRenderer.h"
#include "ui/AppServices.h"
#include "ui/chestopen/RewardCard.h"

namespace {

struct CardShown {
  ChestReward reward;
  enum Face { Info, Question, Back } face = Info;
};

class CardGallery : public CardFixture {
 protected:
  void SetUp() override {
    CardFixture::SetUp();
    engine::SetTextMeasurer(&assets_);
    auto& strikers = GameData::equipData().strikers;
    strikers[3].unlock = true;  // Cobalt Squall, Epic, level 3 with points in force and aim
    strikers[3].level = 3;
    strikers[3].force = 4;
    strikers[3].aim = 4;
    strikers[3].count = 5;
    strikers[5].unlock = true;  // Sunforged Tempest, Legend, its cards reach level 3
    strikers[5].level = 2;
    strikers[5].count = 30;
    strikers[7].count = 6;      // Copper Comet, Rare, locked
    GameData::equipData().pucks[3].count = 25;  // Onyx Mosaic: ready to unlock
  }
  void TearDown() override {
    engine::SetTextMeasurer(nullptr);
    CardFixture::TearDown();
  }

  static ChestReward Item(int kind, int index, int count) {
    return ChestReward{GameData::GetQuality(kind, index), kind, index, count};
  }
  std::vector<CardShown> Cards() {
    return {{{Quality::Standard, ItemKind::Coin, 0, 7450}},
            {Item(ItemKind::Striker, 3, 6)},
            {Item(ItemKind::Striker, 7, 4)},
            {Item(ItemKind::Striker, 12, 9)},  // the longest single word of a name
            {{Quality::Standard, ItemKind::Gem, 0, 14}},
            {Item(ItemKind::Puck, 3, 5)},
            {Item(ItemKind::Board, 5, 2)},
            {Item(ItemKind::Striker, 0, 3)},
            {Item(ItemKind::Halo, 12, 7)},
            {Item(ItemKind::Board, 0, 30)},
            {Item(ItemKind::Puck, 2, 1), CardShown::Question},
            {Item(ItemKind::Puck, 2, 1), CardShown::Back}};
  }

  // Lays `cards` out in `columns` over a dark backdrop covering the scene.
  engine::Node& Sheet(const std::vector<CardShown>& cards, float scale, int columns, float top) {
    engine::Node& sheet = Canvas().AddChild("Gallery");
    sheet.SetSize({1080, 1920});
    sheet.AddComponent<engine::Image>().SetColor(engine::Color::FromHex(0x1a0a05));
    const float width = RewardCard::kWidth * scale + 24.0f;
    const float height = RewardCard::kHeight * scale + 24.0f;
    for (std::size_t i = 0; i < cards.size(); ++i) {
      const int column = static_cast<int>(i) % columns;
      const int row = static_cast<int>(i) / columns;
      RewardCard& card = RewardCard::Build(sheet, ("Card" + std::to_string(i)).c_str(), scale);
      card.GetNode().SetLocalPosition(
          {(static_cast<float>(column) - static_cast<float>(columns - 1) / 2.0f) * width,
           top - static_cast<float>(row) * height});
      card.Fill(cards[i].reward);
      if (cards[i].face == CardShown::Info) card.ShowInfo();
      if (cards[i].face == CardShown::Question) card.ShowQuestion();
    }
    Frames(2);
    return sheet;
  }

  // Every visible text of the sheet keeps to its box, uncut.
  void ExpectTextsFit(engine::Node& node, const std::string& where) {
    if (!node.ActiveInHierarchy()) return;
    if (const engine::Text* text = node.GetComponent<engine::Text>(); text != nullptr && !text->String().empty()) {
      const engine::FittedText& fitted = text->Fitted();
      EXPECT_TRUE(fitted.FitsIn(node.Size()) && !fitted.shortened)
          << where << ": \"" << text->String() << "\" in " << node.Path() << " is " << fitted.extent.x << " × "
          << fitted.extent.y << " in a box of " << node.Size().x << " × " << node.Size().y;
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) ExpectTextsFit(node.Child(i), where);
  }

  void Draw(const std::string& name) {
    std::filesystem::create_directories("card-gallery");
    auto renderer = engine::SdlRenderer::Headless(assets_, 1080, 1920);
    ASSERT_NE(renderer, nullptr);
    engine::DrawList list;
    tree().BuildDrawList(list);
    renderer->Render(list);
    const std::string path = "card-gallery/" + name + ".png";
    ASSERT_TRUE(renderer->Screenshot(path)) << path;
    EXPECT_GT(std::filesystem::file_size(path), 10000u) << path;
  }

  engine::Assets assets_;
};

TEST_F(CardGallery, EveryCardReadsInEveryLanguageAtBothSizes) {
  for (int language : {LanguageService::kEnglish, LanguageService::kHindi}) {
    app_services::SetLanguage(language);
    const std::string tag = language == LanguageService::kHindi ? "hindi" : "english";
    const std::vector<CardShown> cards = Cards();
    for (int half = 0; half < 2; ++half) {
      std::vector<CardShown> four(cards.begin() + 4 * half, cards.begin() + 4 * half + 4);
      engine::Node& sheet = Sheet(four, 1.0f, 2, 370.0f);
      ExpectTextsFit(sheet, tag + " full size");
      Draw(tag + "-full-" + std::to_string(half + 1));
      sheet.Destroy();
      Frames(1);
    }
    engine::Node& small = Sheet(cards, 0.42f, 4, 640.0f);
    ExpectTextsFit(small, tag + " at 0.42");
    Draw(tag + "-small");
    small.Destroy();
    Frames(1);
  }
}

}  // namespace
