// The sample files of the scene: the world map, the element scenes, the
// children's routes, the map events and the weather.
#include "sampledata/area_writers.h"
#include "sampledata/child_route_writer.h"
#include "sampledata/element_scene_writer.h"
#include "sampledata/event_pack_writer.h"
#include "sampledata/home_furniture_writer.h"
#include "sampledata/hq_pictures_writer.h"
#include "sampledata/scene_objects_writer.h"
#include "sampledata/weather_pictures.h"
#include "sampledata/world_map_writer.h"

namespace sampledata {

void WriteSceneArea(const std::string& base) {
  WriteChildRoutes(base);
  WriteWorldMapFiles(base);
  WriteElementScenes(base);
  WriteEventPack(base);
  WriteWeatherArchives(base);
  WriteSceneObjectArchives(base);
  // The house floors' furniture files and pictures.
  WriteHomeFurniture(base);
  // The headquarters objects' files and pictures.
  WriteHQPictures(base);
}

}  // namespace sampledata
