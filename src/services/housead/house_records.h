#pragma once

#include <string>
#include <vector>

// What the house ad server and the geolocation service are sent and reply. The field names are the
// JSON keys.
namespace ORU::Ads {

// The body of every command.
class DataPost {
 public:
  static constexpr const char* kUnknown = "Unknow";

  DataPost() = default;
  // Takes the rest from the device, the screen, the settings and the push token as they are now.
  DataPost(std::string countryCode, std::string regionCode);

  void VisitFields(auto&& visit) {
    visit("device_id", device_id);
    visit("email", email);
    visit("country_code", country_code);
    visit("region_code", region_code);
    visit("year_of_birth", year_of_birth);
    visit("gender", gender);
    visit("device_type", device_type);
    visit("brand", brand);
    visit("manufacturer", manufacturer);
    visit("os_system", os_system);
    visit("os_version", os_version);
    visit("screen_resolution", screen_resolution);
    visit("game_store_id", game_store_id);
    visit("fb_token", fb_token);
    visit("fb_topic", fb_topic);
  }

  const std::string& Device_id() const { return device_id; }
  const std::string& Email() const { return email; }
  const std::string& Country_code() const { return country_code; }
  const std::string& Region_code() const { return region_code; }
  const std::string& Year_of_birth() const { return year_of_birth; }
  const std::string& Gender() const { return gender; }
  const std::string& Device_type() const { return device_type; }
  const std::string& Brand() const { return brand; }
  const std::string& Manufacturer() const { return manufacturer; }
  const std::string& Os_system() const { return os_system; }
  const std::string& Os_version() const { return os_version; }
  const std::string& Screen_resolution() const { return screen_resolution; }
  const std::string& Game_store_id() const { return game_store_id; }
  const std::string& Fb_token() const { return fb_token; }
  const std::string& Fb_topic() const { return fb_topic; }

  void SetDevice_id(std::string value) { device_id = std::move(value); }
  void SetEmail(std::string value) { email = std::move(value); }
  void SetCountry_code(std::string value) { country_code = std::move(value); }
  void SetRegion_code(std::string value) { region_code = std::move(value); }
  void SetYear_of_birth(std::string value) { year_of_birth = std::move(value); }
  void SetGender(std::string value) { gender = std::move(value); }
  void SetDevice_type(std::string value) { device_type = std::move(value); }
  void SetBrand(std::string value) { brand = std::move(value); }
  void SetManufacturer(std::string value) { manufacturer = std::move(value); }
  void SetOs_system(std::string value) { os_system = std::move(value); }
  void SetOs_version(std::string value) { os_version = std::move(value); }
  void SetScreen_resolution(std::string value) { screen_resolution = std::move(value); }
  void SetGame_store_id(std::string value) { game_store_id = std::move(value); }
  void SetFb_token(std::string value) { fb_token = std::move(value); }
  void SetFb_topic(std::string value) { fb_topic = std::move(value); }

 private:
  std::string device_id;
  std::string email;
  std::string country_code;
  std::string region_code;
  std::string year_of_birth;
  std::string gender;
  std::string device_type;
  std::string brand;
  std::string manufacturer;
  std::string os_system;
  std::string os_version;
  std::string screen_resolution;
  std::string game_store_id;
  std::string fb_token;
  std::string fb_topic;
};

// The geolocation service's reply.
class IpUser {
 public:
  void VisitFields(auto&& visit) {
    visit("status", status);
    visit("country", country);
    visit("countryCode", countryCode);
    visit("region", region);
    visit("regionName", regionName);
    visit("city", city);
    visit("zip", zip);
    visit("lat", lat);
    visit("lon", lon);
    visit("timezone", timezone);
    visit("isp", isp);
    visit("org", org);
    visit("as", as);
    visit("query", query);
  }

  const std::string& Status() const { return status; }
  const std::string& Country() const { return country; }
  const std::string& CountryCode() const { return countryCode; }
  const std::string& Region() const { return region; }
  const std::string& RegionName() const { return regionName; }
  const std::string& City() const { return city; }
  const std::string& Zip() const { return zip; }
  float Lat() const { return lat; }
  float Lon() const { return lon; }
  const std::string& Timezone() const { return timezone; }
  const std::string& Isp() const { return isp; }
  const std::string& Org() const { return org; }
  const std::string& As() const { return as; }
  const std::string& Query() const { return query; }

 private:
  std::string status;
  std::string country;
  std::string countryCode;
  std::string region;
  std::string regionName;
  std::string city;
  std::string zip;
  float lat = 0;
  float lon = 0;
  std::string timezone;
  std::string isp;
  std::string org;
  std::string as;
  std::string query;
};

// The reply to "ad-get".
class AdGetData {
 public:
  // One advert.
  class AdsInfor {
   public:
    void VisitFields(auto&& visit) {
      visit("id", id);
      visit("ad_game_store_id", ad_game_store_id);
      visit("icon", icon);
      visit("title", title);
      visit("short", short_);
      visit("video_url", video_url);
      visit("website", website);
      visit("banner", banner);
      visit("install_url", install_url);
    }

    int Id() const { return id; }
    int Ad_game_store_id() const { return ad_game_store_id; }
    const std::string& Icon() const { return icon; }
    const std::string& Title() const { return title; }
    const std::string& Short() const { return short_; }
    const std::string& Video_url() const { return video_url; }
    const std::string& Website() const { return website; }
    const std::string& Banner() const { return banner; }
    const std::string& Install_url() const { return install_url; }

   private:
    int id = 0;
    int ad_game_store_id = 0;
    std::string icon;
    std::string title;
    std::string short_;
    std::string video_url;
    std::string website;
    std::string banner;
    std::string install_url;
  };

  void VisitFields(auto&& visit) {
    visit("code", code);
    visit("ad_count", ad_count);
    visit("data", data);
  }

  const std::string& Code() const { return code; }
  // The most house adverts that this user may be shown.
  int Ad_count() const { return ad_count; }
  const std::vector<AdsInfor>& Data() const { return data; }

 private:
  std::string code;
  int ad_count = 0;
  std::vector<AdsInfor> data;
};

}  // namespace ORU::Ads
