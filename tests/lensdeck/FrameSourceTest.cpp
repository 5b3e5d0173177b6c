// Which source Lensdeck's frames come from, and which of them may be photographed.
#include <QCameraDevice>
#include <gtest/gtest.h>

#include "lensdeck/core/FrameSource.h"
#include "lensdeck/core/GeneratedFrameSource.h"

// Creates a source for each choice with a default-constructed, hence null, QCameraDevice. All four
// choices, the folder path included, end in a GeneratedFrameSource; standsInForCamera() tells
// whether it replaces a camera that was wanted, as with an empty choice.
TEST(FrameSource, WithoutACameraTheTestPictureOnlyStandsInUnlessItWasChosen)
{
    struct Case
    {
        const char *choice;
        bool standIn;
    };
    const Case cases[] = {
        {"", true},
        {"camera", true},
        {"pattern", false},
        {"folder:/no/such/folder", false},
    };
    for (const Case &c : cases) {
        const auto source = FrameSource::create(QString::fromUtf8(c.choice), QCameraDevice());
        ASSERT_NE(dynamic_cast<GeneratedFrameSource *>(source.get()), nullptr) << c.choice;
        EXPECT_EQ(source->standsInForCamera(), c.standIn) << c.choice;
    }
}
