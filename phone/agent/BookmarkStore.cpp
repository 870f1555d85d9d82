#include "phone/agent/BookmarkStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "base/Utf8.h"
#include "phone/agent/HostileTexts.h"
#include "phone/agent/LocalTime.h"
#include "phone/agent/Photos.h"

namespace quorvi::phone {
namespace {

struct DeliveredBookmark {
    std::u8string_view title;
    std::string_view url;
    std::uint32_t visits;
    std::string_view lastVisit;  // local; empty: never
    std::string_view thumbnail;  // a file's name; empty: none
    std::string_view favicon;
};
constexpr DeliveredBookmark kBookmarks[] = {
    {u8"天气预报 - 无锡", "http://m.weather.example/101190201.html", 214, "2011-06-18 07:10:22",
     "sea.jpg", "student.gif"},
    {u8"新闻首页", "http://3g.news.example/", 389, "2011-06-18 08:02:51", "hiker.jpg",
     "student.gif"},
    {u8"火车票余票查询", "http://train.example/query?from=WXH&to=BJP", 26, "2011-06-17 21:44:09",
     "", "student.gif"},
    {u8"公交线路", "http://bus.example/wuxi/", 57, "2011-06-17 18:05:37", "runner.png", ""},
    {u8"太湖徒步论坛", "http://bbs.hiking.example/forum.php?mod=viewthread&tid=20113", 41,
     "2011-06-15 22:31:10", "mother.jpg", ""},
    {u8"网上银行", "https://ebank.example/login", 12, "2011-06-12 20:15:44", "", "student.gif"},
    {u8"小学家校通", "https://school.example/class/302", 33, "2011-06-16 19:20:00", "painter.jpg",
     ""},
    {u8"红烧肉的做法（图解）", "http://recipe.example/r/8817", 5, "2011-05-29 11:12:13",
     "father.jpg", ""},
    {u8"家里的路由器", "http://192.168.1.1/", 3, "2011-04-02 20:40:05", "", ""},
    {u8"公司文件服务器", "ftp://files.example/pub/", 2, "2011-03-18 15:22:30", "", ""},
    {u8"词典", "http://dict.example/", 0, "", "", ""},
    {u8"以后再看：山里的民宿，从预订到出行的一百条提醒", "http://travel.example/a/100", 0, "",
     "colleague.bmp", ""},
    {u8"", "http://untitled.example/", 1, "2011-02-03 09:00:00", "", ""},
    {u8"没有网址的书签", "", 0, "", "", ""},
};

// Of made-up visits, one every so often.
constexpr std::uint64_t kVisitDistance = 11 * 60'000;
constexpr std::size_t kThumbnailTooLong = 262'245;
constexpr std::uint32_t kAbsurdSide = 60'000;

}  // namespace

Bookmark* BookmarkStore::Find(std::uint64_t id) {
    const auto found = std::ranges::find(bookmarks, id, &Bookmark::id);
    return found == bookmarks.end() ? nullptr : &*found;
}

Bookmark& BookmarkStore::Add(Bookmark bookmark) {
    bookmark.id = ++lastId_;
    return bookmarks.emplace_back(std::move(bookmark));
}

BookmarkStore DeliveredBookmarks() {
    BookmarkStore store;
    for (const auto& [title, url, visits, lastVisit, thumbnail, favicon] : kBookmarks) {
        store.Add({.title = Utf8(title),
                   .url = std::string(url),
                   .visits = visits,
                   .lastVisit = lastVisit.empty() ? 0 : LocalMilliseconds(lastVisit),
                   .favicon = PhotoFile(favicon),
                   .thumbnail = PhotoFile(thumbnail)});
    }
    return store;
}

BookmarkStore LargeBookmarkStore(std::uint32_t count, std::uint32_t thumbnailBytes) {
    BookmarkStore store;
    store.bookmarks.reserve(count);
    std::uint64_t date = LocalMilliseconds("2011-06-18 09:12:44");
    for (std::uint32_t i = 0; i < count; ++i) {
        Bookmark bookmark{.title = fmt::format("{} {}", Utf8(u8"书签"), i + 1),
                          .url = fmt::format("http://site{}.example/", i + 1),
                          .visits = i % 50,
                          .lastVisit = i % 50 == 0 ? 0 : date};
        if (thumbnailBytes > 0) {
            bookmark.thumbnail = Share(PaddedPhoto(thumbnailBytes, i));
        }
        store.Add(std::move(bookmark));
        date -= kVisitDistance;
    }
    return store;
}

void AddHostileBookmarks(BookmarkStore& store) {
    for (const std::string& harm : HostileTexts()) {
        store.Add({.title = harm, .url = harm});
    }
    for (const char* url : {"javascript:alert(1)", "file:///etc/passwd", "qvh:did=1",
                            "data:text/html,<script>alert(1)</script>", "--help", "/bin/sh",
                            "http://user:word@x.example/%0d%0a\r\nx"}) {
        store.Add({.title = "address that does harm", .url = url});
    }
    const auto addPicture = [&](const char* title, Bytes picture) {
        store.Add(
            {.title = title, .url = "http://x.example/", .thumbnail = Share(std::move(picture))});
    };
    addPicture("broken picture", {std::byte{0xff}, std::byte{0xd8}, std::byte{0xff}});
    addPicture("picture of no byte", {});
    addPicture("picture too long", PaddedPhoto(kThumbnailTooLong, 0));
    addPicture("picture of 60000 by 60000", HeaderOnlyPng(kAbsurdSide, kAbsurdSide));
    store.Add({.title = "numbers that are none",
               .url = "http://x.example/",
               .visits = UINT32_MAX,
               .lastVisit = UINT64_MAX});
}

}  // namespace quorvi::phone
